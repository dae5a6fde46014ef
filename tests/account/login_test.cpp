// The login screen, from the first start to the logout.
#include "account/model/auth.h"
#include "debug/model/debug_data.h"
#include "framework/consts/data_consts.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "sim/phone/phone.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using sim::demo::kMobile;
using sim::demo::kPassword;

// Drives the login form by touch and judges the result by the screen, the requests that reached
// the simulated cloud and the account data. A test begins with Start, which leaves it at the form,
// or with SignIn, which also gets through it. Restart begins a second launch on what the first one
// saved, and so tells stored state from what lived only in memory. The cloud's record of requests
// grows as a test runs, and ForgetRequests empties it before a step whose own requests are to be
// counted.
class Login : public Journey {};

TEST_F(Login, SendsWhatWasTypedAndOpensTheHome) {
  Start();
  // The password is typed with a blank on either side, and the request below must carry it without
  // them.
  SubmitLogin("13800138000", " demo1234 ");
  UntilScreen(screen::CModuleMainIndex);

  EXPECT_EQ(cloud().LastRequest("login"), R"({
    "mobile": "13800138000", "password": "demo1234", "packageName": "ravendo",
    "clientid": "5f1c0de4a7b94e0c8d2b6a3e9f7c1d20"})"_json);
  EXPECT_EQ(cloud().LastRequest("getShopAddr"), R"({"packageName": "ravendo"})"_json);
}

TEST_F(Login, HappensByItselfAtTheNextStart) {
  SignIn();
  // Drops the login that SignIn made, so the one counted below is the restart's own.
  cloud().ForgetRequests();
  Restart();
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(cloud().Requests("login").size(), 1U);
}

TEST_F(Login, NeedsBothFields) {
  Start();
  SubmitLogin(kMobile, "");
  EXPECT_TRUE(Shows("text=用户名和密码不能为空"));

  Type("passwordText", kPassword);
  EXPECT_EQ(PageOf("password"), "focused");
  EXPECT_EQ(PageOf("phone"), "idle");
  Type("mobileText", "");
  EXPECT_EQ(TextOf("passwordText"), "") << "a password goes with its number";
  EXPECT_TRUE(cloud().Requests("login").empty());
}

TEST_F(Login, TapsWithEmptyFieldsRenewOneToastThatCoversNoControl) {
  Start();
  for (int tap = 0; tap < 3; ++tap) Tap("loginButton");
  Shot("CModuleLogin-emptyTaps");

  // Counts over the whole tree, since a check that the text is shown would pass with three stacked
  // toasts as well as with one.
  const auto toasts =
      std::ranges::count(ui::inspect::Tree(), std::string("用户名和密码不能为空"), &ui::inspect::Shown::text);
  EXPECT_EQ(toasts, 1);
  const auto toast = Find("tip框/content");
  ASSERT_TRUE(toast);
  for (const char* control : {"mobileText", "passwordText", "loginButton", "register", "forgetPassword"}) {
    const auto shown = Find(control);
    ASSERT_TRUE(shown) << control;
    const ui::Rect& a = toast->rect;
    const ui::Rect& b = shown->rect;
    // Two boxes are apart when one ends before the other begins on either axis, and touching edges
    // count as apart: a toast from y 100 to 140 clears a control that starts at 140, but not one
    // in the same column that starts at 139.
    EXPECT_TRUE(a.y + a.height <= b.y || b.y + b.height <= a.y || a.x + a.width <= b.x ||
                b.x + b.width <= a.x)
        << "the toast covers " << control;
  }
}

TEST_F(Login, ARefusedPasswordIsExplainedAndNotTriedAgain) {
  Start();
  SubmitLogin(kMobile, "wrong");
  Until("text=手机号或密码错误");
  Shot("CModuleLogin-refused");

  cloud().ForgetRequests();
  Restart();
  Wait(1);
  EXPECT_EQ(TextOf("mobileText"), kMobile);
  EXPECT_EQ(TextOf("passwordText"), "");
  EXPECT_TRUE(cloud().Requests("login").empty());
}

TEST_F(Login, ALogoutForgetsAllButThePhone) {
  SignIn();
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  EXPECT_EQ(TextOf("mobileText"), kMobile);
  EXPECT_EQ(TextOf("passwordText"), "");

  cloud().ForgetRequests();
  Wait(3);
  EXPECT_TRUE(cloud().received().empty()) << "no reconnection";

  SubmitLogin(kMobile, kPassword);
  UntilScreen(screen::CModuleMainIndex);
  Broadcast(CDataConsts::KDataUserLoginOut);
  Restart();
  // The number outlives the logout only while the app runs: the form still showed it above, and
  // after the restart it is empty.
  EXPECT_EQ(TextOf("mobileText"), "");
  EXPECT_EQ(CDataAuth::o().token(), "");
  EXPECT_NE(CDataAuth::o().getuiID(), "");
}

// The review list's key opens the login over a live session; signing in there ends that session and starts
// another, rather than waiting for ever on a link that is already up.
TEST_F(Login, ASignInOverALiveSessionEndsItAndSignsInAgain) {
  SignIn();
  cloud().ForgetRequests();
  // Opens the form without a logout, so the old session is still up when the new login is sent.
  Screens::Enter(screen::CModuleLogin);
  UntilScreen(screen::CModuleLogin);
  SubmitLogin(kMobile, kPassword);
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(cloud().Requests("login").size(), 1U);
  EXPECT_EQ(CDataAuth::o().loginState(), CDataAuth::STATE_LOGIN);
}

TEST_F(Login, TheCrashReporterNamesTheSignedInUserUntilTheLogout) {
  AllowLog("断开");
  SignIn();
  CLog::Error("连接断开");
  EXPECT_THAT(DebugData::o().errorList.back(), testing::HasSubstr(std::string("用户 ") + kMobile));
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  CLog::Error("连接断开");
  // Looks for the label alone, so a line that kept it with some other number would fail too.
  EXPECT_THAT(DebugData::o().errorList.back(), testing::Not(testing::HasSubstr("用户")));
}

TEST_F(Login, TheBackKeyAsksBeforeQuitting) {
  Start();
  Back();
  EXPECT_TRUE(Shows("text=确定要退出吗?"));
}

TEST_F(Login, TamvelOpensWithASplash) {
  Start({{"PACKAGE_NAME", "tamvel"}});
  EXPECT_TRUE(Shows("loading"));
  Shot("CModuleLogin-splash");
  Wait(2);
  EXPECT_FALSE(Shows("loading"));
  EXPECT_TRUE(Shows("text:Tamvel"));
}

// An edition that the login screen has no page for keeps the first, and says nothing of it.
TEST_F(Login, AnEditionWithoutAPageKeepsTheFirst) {
  Start({{"PACKAGE_NAME", "backup"}});
  EXPECT_TRUE(Shows("text:Ravendo"));
  SubmitLogin(kMobile, kPassword);
  UntilScreen(screen::CModuleMainIndex);
}

TEST_F(Login, AReviewerGetsTheDemoHomeWithoutAServer) {
  Start({{"PACKAGE_NAME", "morvela"}, {"IS_APPSTORE_REWVIEW", true}});
  EXPECT_FALSE(Shows("register"));
  SubmitLogin("1", "1");
  UntilScreen(screen::CModuleMainIndex);
  // The demo home has to open without a login request and without asking the phone for its
  // location.
  EXPECT_TRUE(cloud().Requests("login").empty());
  EXPECT_TRUE(sim().Get<sim::Phone>().Calls("startLocation").empty());
}

}  // namespace
}  // namespace domovane
