/*
 * Tests the lock's main page and the pages reached from it: opening the door, the one-time
 * password and the switch that decides whether opening needs a password. For a guarded lock the
 * first protected action leads to the administrator password page, and the token earned there goes
 * with later commands. The tests compare the screen, the cached device and the last request, since
 * a refused command must leave all of them in step. The last test enters as a reviewer, straight
 * onto the lock page.
 */
#include "framework/consts/event_consts.h"
#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "locks/model/smart_lock.h"
#include "navigation/adding.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

constexpr char kAdministrator[] = "135790";
constexpr char kOpened[] = "text=门已打开，5秒后自动落锁";

class LockPanel : public Journey {
 protected:
  void OpenLock() {
    SignIn();
    OpenDevice("front-lock");
    UntilScreen(screen::CModuleSmartLockView);
  }
  void SignInToLock(const std::string& password) {
    Type("text", password);
    Tap("btn_ok");
  }
  // Looked up anew at each call, so a check sees the device as the cache holds it at that moment.
  static DevicePtr Door() { return CDataMainData::o().GetDeviceByID("front-lock"); }
  Json LastProps() { return json::Get(cloud().LastRequest("remoteControll"), "props"); }
  // Reads the switch itself, so the validation page must be open when this is called.
  static bool Switched() {
    return Screens::View(screen::CModuleSmartLockValidateView)->Child("btn_select").selected();
  }
};

TEST_F(LockPanel, AGuardedDoorOpensAfterTheAdministratorPasswordAndLocksAgain) {
  OpenLock();
  EXPECT_FALSE(Shows("lackElecGroup")) << "the demo lock is charged";
  Tap("btn_open");
  UntilScreen(screen::CModuleSmartLockPwdView);
  EXPECT_TRUE(cloud().Requests("remoteControll").empty()) << "nothing goes out before the password";
  EXPECT_EQ(TextOf("text_label"), "请输入登录密码");

  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=密码不能为空"));
  // Four wrong passwords in a row earn no token, yet they do not keep the right one from being
  // accepted afterwards.
  for (int attempt = 0; attempt < 4; ++attempt) SignInToLock("000000");
  EXPECT_EQ(TextOf("text_warn"), "管理员密码错误");
  EXPECT_FALSE(CDataSmartLock::o().verifyToken());
  Shot("CModuleSmartLockPwdView-wrong");

  SignInToLock(kAdministrator);
  UntilScreen(screen::CModuleSmartLockView);
  // The door is tapped again here, while the validation switch further down sends its change as
  // soon as the password is accepted.
  Tap("btn_open");
  EXPECT_EQ(json::Write(LastProps()).find(CDataSmartLock::o().getLockToken()) != std::string::npos, true);
  EXPECT_TRUE(Shows("text=开门成功5秒落锁"));
  EXPECT_TRUE(Shows(kOpened));
  Shot("CModuleSmartLockView-opened");
  // One second more than the five after which the door locks itself.
  Wait(6);
  EXPECT_FALSE(Shows(kOpened));
  EXPECT_EQ(Door()->GetPropertyInt("status"), 0) << "the lock reports itself shut again";

  // The token must not reach the log. This has to run while a token is held, because an empty
  // string would be found in every line.
  for (const std::string& line : log())
    EXPECT_EQ(line.find(CDataSmartLock::o().getLockToken()), std::string::npos) << line;
}

TEST_F(LockPanel, AnUnguardedDoorOpensAtOnceAndALowBatteryShows) {
  SignIn();
  Sim("device set front-lock needPassword false");
  Sim("device set front-lock battery 5");
  OpenDevice("front-lock");
  EXPECT_TRUE(Shows("lackElecGroup"));
  Shot("CModuleSmartLockView-lowBattery");
  Tap("btn_open");
  // Compared as text, so the order counts too: status, needPassword, token. Other checks pick the
  // entries by these positions. With no password asked for, the token is null.
  EXPECT_EQ(
      json::Write(LastProps()),
      R"([{"name":"status","method":"set","value":1},{"name":"needPassword","method":"set","value":false},)"
      R"({"name":"token","method":"set","value":null}])");
  EXPECT_TRUE(Shows(kOpened));
}

TEST_F(LockPanel, TheOneTimePasswordComesFromTheLockCloudOnEachVisit) {
  OpenLock();
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockPwdView);
  SignInToLock(kAdministrator);
  UntilScreen(screen::CModuleSmartLockView);
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockOTPView);
  EXPECT_EQ(cloud().Requests("cyclePassword").size(), 1U);
  const std::string code = TextOf("password");
  EXPECT_EQ(code.size(), 6U);
  Tap("back");
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockOTPView);
  EXPECT_EQ(cloud().Requests("cyclePassword").size(), 2U);

  // The code says success but no password comes with it, so the page has to end its wait without
  // an error from the cloud.
  cloud().Override("cyclePassword", R"({"code": 200})"_json);
  Tap("back");
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockOTPView);
  EXPECT_EQ(TextOf("password"), "");
  EXPECT_EQ(TextOf("text_state"), "未能获取动态密码") << "an answer without a password ends the wait";
}

TEST_F(LockPanel, TheValidationSwitchSendsWhatItShowsAndTurnsBackWhenRefused) {
  OpenLock();
  Tap("settingButton");
  ScrollUntil("list", "btn_alonepwd");
  EXPECT_EQ(TextOf("btn_alonepwd/status"), "开启");
  Shot("CModuleDeviceInfoView-lock");
  Tap("btn_alonepwd");
  UntilScreen(screen::CModuleSmartLockValidateView);
  EXPECT_TRUE(Switched());
  Tap("btn_select");
  UntilScreen(screen::CModuleSmartLockPwdView);
  Tap("back");
  UntilScreen(screen::CModuleSmartLockValidateView);
  EXPECT_TRUE(Switched()) << "a switch whose password was not given stays as the lock has it";
  EXPECT_TRUE(cloud().Requests("remoteControll").empty());
  // This time the password is given, and the change goes out without a further tap on the switch.
  Tap("btn_select");
  UntilScreen(screen::CModuleSmartLockPwdView);
  SignInToLock(kAdministrator);
  UntilScreen(screen::CModuleSmartLockValidateView);
  EXPECT_EQ(json::Write(LastProps().at(1)), R"({"name":"needPassword","method":"set","value":false})");
  EXPECT_FALSE(Door()->GetPropertyBool("needPassword"));
  EXPECT_FALSE(Switched());
  Shot("CModuleSmartLockValidateView-off");

  Wait(1);
  Tap("btn_select");
  Wait(1);
  EXPECT_EQ(json::Write(LastProps().at(1)), R"({"name":"needPassword","method":"set","value":true})")
      << "the second tap sends the other state";

  // Stays in force for each later remoteControll request until the override is taken away below.
  cloud().Override("remoteControll", R"({"code": 500, "codetxt": "门锁离线"})"_json);
  Wait(1);
  Tap("btn_select");
  Wait(1);
  EXPECT_TRUE(Shows("text=门锁离线"));
  EXPECT_TRUE(Door()->GetPropertyBool("needPassword")) << "a refused switch leaves the lock as it was";
  EXPECT_TRUE(Switched());

  // Without an override the simulated cloud answers for itself again.
  cloud().Override("remoteControll", std::nullopt);
  Wait(1);
  Tap("btn_select");
  Wait(1);
  Tap("back_btn");
  UntilScreen(screen::CModuleDeviceInfoView);
  // The switch went off, then on, was refused once, and went off again, so the settings page must
  // show it as off.
  EXPECT_EQ(TextOf("btn_alonepwd/status"), "关闭") << "the lock's page shows what the lock took";
}

}  // namespace
}  // namespace domovane

namespace domovane {
namespace {

// A store's reviewer of this edition sees the demo lock first, on the phone's own home.
TEST_F(LockPanel, AReviewerOpensTheDemoLock) {
  // Takes the place of the usual sign-in: with these settings the login leads to the lock page and
  // not to the home.
  Start({{"PACKAGE_NAME", "harwick"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin("1", "1");
  UntilScreen(screen::CModuleSmartLockView);
  EXPECT_FALSE(Shows("settingButton"));
  Tap("btn_open");
  Shot("CModuleSmartLockView-review");
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockOTPView);
  EXPECT_EQ(TextOf("text_state"), "未能获取动态密码") << "a failure ends the wait";
  Shot("CModuleSmartLockOTPView-failed");
}

}  // namespace
}  // namespace domovane
