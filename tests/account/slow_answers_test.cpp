// A slow server outlasts the busy indicator, and the user taps again before the answer comes. Each change of
// the account's pages goes once; a refusal leaves the page to be used again.
#include <functional>

#include "home/model/cache/main_data.h"
#include "navigation/account.h"
#include "navigation/fault_help.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using sim::demo::kFamilyMobile;
using sim::demo::kMobile;
using sim::demo::kPassword;

constexpr char kNewMobile[] = "13912345678";

struct Case {
  const char* route;
  std::function<void()> open;  // Reaches the page and fills it in.
  std::function<void()> send;  // The tap that sends it.
  const char* then = nullptr;  // What the one answer that succeeds asks next, once.
};

class SlowAnswers : public Journey {
 protected:
  // The first request is refused, and the page can send again; the next one's answer comes later than the
  // busy indicator waits, and a tap meanwhile sends nothing more.
  void SendsOnce(const Case& sending) {
    SCOPED_TRACE(sending.route);
    sending.open();
    cloud().ForgetRequests();
    cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = sending.route, .once = true});
    sending.send();
    Wait(3.5);  // The refusal's toast goes.
    DelayOnce(sending.route, 8);
    sending.send();
    Wait(6);
    sending.send();
    Wait(5);
    EXPECT_EQ(cloud().Requests(sending.route).size(), 2U);
    if (sending.then) EXPECT_EQ(cloud().Requests(sending.then).size(), 1U);
    Wait(3);
  }

  void Fill(std::initializer_list<std::pair<const char*, std::string_view>> fields) {
    for (const auto& [field, text] : fields) Type(field, text);
  }

  std::string _code;  // The one texted last.
};

TEST_F(SlowAnswers, ThePersonalCentreSendsEachChangeOnce) {
  SignIn();
  const Case cases[] = {
      {"setNickName",
       [this] {
         Open(screen::CModuleSidebarUpdNickName);
         Fill({{"text_name", "林小青"}});
       },
       [this] { Tap("btn_ok"); }},
      // Sent twice, the second would be refused for its old password once the first had changed it.
      {"updatePassword",
       [this] {
         Open(screen::CModuleSidebarUpdPassWordView);
         Fill({{"oldpassword", kPassword}, {"newpassword1", "renewed12"}, {"newpassword2", "renewed12"}});
       },
       [this] { Tap("submit"); }},
      {"updateHomeInfo", [this] { Open(screen::CModuleSidebarAddrView); }, [this] { Tap("nextstep"); }},
      {"savefeeback",
       [this] {
         Open(screen::CModuleFaultHelpView,
              {FaultHelpParam::kRadioPage, CDataMainData::o().GetDeviceByID("living-curtain")});
         Tap("feedbackButton");
         UntilScreen(screen::CModuleFeedbackView);
         Fill({{"msgTextField", "窗帘不动了"}});
       },
       [this] { Tap("sendButton"); }},
  };
  for (const Case& sending : cases) SendsOnce(sending);
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleFaultHelpView)) << "each page closed once, and only itself";
}

TEST_F(SlowAnswers, TheSchoolNameIsSavedOnce) {
  SignIn({{"PACKAGE_NAME", "vostra"}});
  SendsOnce({"setFullHomesName",
             [this] {
               Tap("topbar_left");
               Tap("school_name");
               UntilScreen(screen::CModuleSchoolChangeNameView);
               Fill({{"text_name", "湖畔小学"}});
             },
             [this] { Tap("btn_ok"); }});
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleMainIndex));
}

TEST_F(SlowAnswers, ASubAccountLeavesItsMainAccountOnce) {
  SignIn();
  Open(screen::CModuleSidebarRelativeAccountView);
  Tap("btn_reset1");
  Tap("content/confirmButton");
  UntilScreen(screen::CModulePersonQRCodeView);
  Sim(fmt::format("person code {}", kFamilyMobile));
  UntilScreen(screen::CModuleMainIndex);

  SendsOnce({"removeSonAccount",
             [this] {
               Open(screen::CModuleSidebarRelativeAccountView);
               Until("btn_reset");
             },
             [this] {
               if (!Screens::IsOnTop(screen::CModuleSidebarRelativeAccountView)) return;
               Tap("btn_reset");
               Tap("content/confirmButton");
             },
             "addHome"});
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleMainIndex));
}

TEST_F(SlowAnswers, TheFormsOfANumberSendEachStepOnce) {
  Start();
  const Case cases[] = {
      // A number checked twice would be texted two codes.
      {"proveUser",
       [this] {
         Tap("register");
         UntilScreen(screen::CModuleLoginRegister);
         Fill({{"phoneNumber", kNewMobile}});
       },
       [this] { Tap("sendCode"); }, "sendVerify"},
      {"register",
       [this] {
         Fill({{"vaildCode", json::Text(Sim(fmt::format("sms {}", kNewMobile)), "code")},
               {"password", "secret12"},
               {"confirmPassword", "secret12"}});
         Tap("agreeButton");
       },
       [this] {
         if (Screens::IsOnTop(screen::CModuleLoginRegister)) Tap("submit");
       },
       "login"},
  };
  for (const Case& sending : cases) SendsOnce(sending);
}

TEST_F(SlowAnswers, AForgottenPasswordIsCheckedAndReplacedOnce) {
  Start();
  const Case cases[] = {
      {"proveUser",
       [this] {
         Tap("forgetPassword");
         UntilScreen(screen::CModuleSiderbarChangePasswrod);
         Fill({{"phoneNumber", kMobile}});
       },
       [this] { Tap("sendCodeButton"); }, "sendVerify"},
      // The reset screen takes the code that the server passed, not one typed while that was on its way.
      {"verifyCodeYz",
       [this] {
         _code = json::Text(Sim(fmt::format("sms {}", kMobile)), "code");
         Fill({{"vaildCode", _code}});
       },
       [this, taps = 0]() mutable {
         if (!Screens::IsOnTop(screen::CModuleSiderbarChangePasswrod)) return;
         if (++taps == 3) Type("vaildCode", "999999");
         Tap("submitButton");
       }},
      {"resetPassword",
       [this] {
         UntilScreen(screen::CModuleLoginResetPassword);
         Fill({{"newPassword", "renewed12"}, {"confirmPassword", "renewed12"}});
       },
       [this] {
         if (Screens::IsOnTop(screen::CModuleLoginResetPassword)) Tap("submit");
       }},
  };
  for (const Case& sending : cases) SendsOnce(sending);
  EXPECT_EQ(json::Text(cloud().LastRequest("resetPassword"), "verifyCode"), _code);
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleLogin));
  SubmitLogin(kMobile, "renewed12");
  UntilScreen(screen::CModuleMainIndex);
}

}  // namespace
}  // namespace domovane
