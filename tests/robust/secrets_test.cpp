// Whole journeys with the debug log on: no password, token or key may be written.
#include <algorithm>

#include "account/model/auth.h"
#include "base/text.h"
#include "debug/model/debug_data.h"
#include "estate/model/estate.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "framework/core/screens.h"
#include "home/model/services/data_dev.h"
#include "locks/model/smart_lock.h"
#include "navigation/account.h"
#include "navigation/lock.h"
#include "navigation/provisioning.h"
#include "provisioning/model/wifi_init.h"
#include "speakers/model/duer.h"
#include "tests/robust/robust.h"
#include "tests/support/setup_walks.h"

namespace domovane {
namespace {

class Secrets : public SetupWalks {
 protected:
  // Every secret that the journey used, for none to be logged.
  std::vector<std::string> _secrets = {sim::demo::kPassword};
  int _network = 0;

  void Keep(const std::string& secret) override {
    ASSERT_FALSE(secret.empty());
    _secrets.push_back(secret);
  }
  // Each set-up with a password of its own.
  std::string WifiPassword() override { return fmt::format("wifi secret {}", ++_network); }

  // That the journey's requests were written at all, each by a part of its line.
  void ExpectLogged(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
      EXPECT_TRUE(std::ranges::any_of(log(), [&](const std::string& line) {
        return text::Contains(line, part);
      })) << part;
    }
  }

  // Neither in the log nor in what the debug pages keep: the errors, and the traffic.
  void ExpectNoneLogged(const std::vector<std::string>& secrets) {
    std::vector<std::string> kept = log();
    std::ranges::copy(DebugData::o().errorList, std::back_inserter(kept));
    for (const NetworkLogData& entry : DebugData::o().networkLogList)
      kept.push_back(entry.title + " " + entry.content);
    for (const std::string& line : kept) {
      // The simulator's stand-in for the text message, which the app never sees.
      if (line.starts_with("The cloud texts")) continue;
      for (const std::string& secret : secrets)
        EXPECT_FALSE(text::Contains(line, secret)) << secret << " in " << line;
    }
  }

  std::string TextedCode(std::string_view mobile) {
    return json::Text(Sim(fmt::format("sms {}", mobile)), "code");
  }
};

// One journey with the fullest log, through every screen and every flow that carries a secret: the sign-up,
// the reset and the sign-in, each set-up that hands over a Wi-Fi password, the locks with their passwords and
// token, the DuerOS speaker's access token and the estate's login. No line of the log, nor of what the debug
// pages keep, holds any secret that it used.
TEST_F(Secrets, StayOutOfTheLogsOfAWholeDebugJourney) {
  AllowLog("no screen is bound to");

  // A new account, and a new password for the demo one, each by a texted code.
  constexpr char kNewMobile[] = "13912345678";
  constexpr char kChosen[] = "chosen34";
  constexpr char kRenewed[] = "renewed12";
  FirstGenerationStudio();  // a hub of the first generation, through the shell, and a lounge without a unit
  AVeskSpeakerInTheStudy();
  Start({{"IS_DEBUG", true}});
  Keep(CApplicationConfig::o().KEY_64);
  SignUp(kNewMobile, kChosen);
  Keep(CDataAuth::o().token());
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);

  Tap("forgetPassword");
  UntilScreen(screen::CModuleSiderbarChangePasswrod);
  Type("phoneNumber", sim::demo::kMobile);
  Tap("sendCodeButton");
  Keep(TextedCode(sim::demo::kMobile));
  Type("vaildCode", _secrets.back());
  Tap("submitButton");
  UntilScreen(screen::CModuleLoginResetPassword);
  Type("newPassword", kRenewed);
  Type("confirmPassword", kRenewed);
  Keep(kRenewed);
  Tap("submit");
  UntilScreen(screen::CModuleLogin);
  Wait(3);  // The tip that the password changed covers the login.
  SignInWith(kRenewed);
  Keep(CDataAuth::o().token());

  // Every screen, as the driver's "open" reaches it, and back.
  int opened = 0;
  for (const AnyScreenId* id : AnyScreenId::All()) {
    if (!Screens::IsBound(*id)) continue;
    try {
      Open(*id);
      ++opened;
      Back();
    } catch (const DriverError&) {
    }
    // The back key on a first screen asks whether to leave the app.
    if (Shows("text=确定要退出吗?")) Tap("cancelButton");
    if (Application::Current().quitting()) Restart();
    // A screen of the login over the session: the user leaves it and signs in again.
    if (Screens::IsOnTop(screen::CModuleLogin)) {
      Broadcast(CDataConsts::KDataUserLoginOut);
      UntilScreen(screen::CModuleLogin);
      SignInWith(kRenewed);
    }
    if (!Screens::IsOnTop(screen::CModuleMainIndex) && Screens::IsOpen(screen::CModuleMainIndex)) {
      Screens::PopTo(screen::CModuleMainIndex);
      AfterAction();
    }
  }
  EXPECT_GT(opened, 100);
  // The estate's pages logged in to the estate for the demo home's community.
  ASSERT_TRUE(DModelEstateMainInfo::o().temToken().has_value());
  Keep(*DModelEstateMainInfo::o().temToken());
  GoHome();

  // Each set-up that hands over a Wi-Fi password, each with a password of its own (WifiPassword).
  ResetHub("floor-1", "11");
  ResetHub("studio-floor", "01");
  EXPECT_FALSE(cloud().Requests("preserveWif").empty());

  hardware().kind = sim::PairingMode::Kind::Unit;
  AddUnit();
  AddFirstUnit();
  ResetFirstUnit();
  ResetUnitV2();
  ResetUnitV2(SetupType::TYPE_CENTERBOXV2_RESET);
  hardware().kind = sim::PairingMode::Kind::Fitting;
  Sim("pairing device towerRack_remu");
  AddBySmartConfig();
  AddByAccessPoint();
  ResetWifiDevice();
  Sim("pairing fitting");
  AddSpeaker();
  ResetSpeaker();
  ASSERT_NO_FATAL_FAILURE(AddSpeakerByAccessPoint());
  AddVeskSpeaker();
  ResetVeskSpeaker();
  AddSpeakerByBluetooth();
  AddDuerSpeaker();
  GoHome();
  RejoinDuerSpeaker();

  // The cloud lock: its administrator's password earns the token, which opens it, lists its passwords,
  // adds one and fetches the visitor's.
  constexpr char kAdministrator[] = "135790";
  constexpr char kUnlock[] = "8642097531";
  Keep(kAdministrator);
  Keep(kUnlock);
  OpenDevice("front-lock");
  UntilScreen(screen::CModuleSmartLockView);
  Tap("btn_open");
  UntilScreen(screen::CModuleSmartLockPwdView);
  Type("text", kAdministrator);
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockView);
  Keep(CDataSmartLock::o().getLockToken());
  Tap("btn_open");
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockOTPView);
  Keep(TextOf("password"));
  Tap("back");
  Tap("settingButton");
  ScrollUntil("list", "btn_setpwd");
  Tap("btn_setpwd");
  UntilScreen(screen::CModuleSmartLockPwdManagerView);
  Tap("text=添加密码");
  Tap("btn_count");
  UntilScreen(screen::CModuleSmartLockAddPwdViewV2);
  for (const auto& [field, typed] :
       {std::pair{"text_name", "保姆"}, {"text_pwd", kUnlock}, {"text_pwd2", kUnlock}, {"text_times", "3"}}) {
    Type(field, typed);
  }
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockPwdManagerView);
  GoHome();

  // The lock's installer password, which adds one.
  AddLock();

  Restart();  // which signs in with the stored token
  Wait(3);
  ExpectLogged({"/register", "/resetPassword", "login;senddata", "addTerminalV2;senddata", "smartconfig",
                "addPlatformDevice;senddata", "addTerminal;senddata", "rejoinNetwork", "passwordList",
                "login.do"});
  ExpectNoneLogged(_secrets);
}

TEST_F(Secrets, NorDoTheNewPasswordsOfAResetAndASignUp) {
  constexpr char kRenewed[] = "renewed12";
  constexpr char kNewMobile[] = "13912345678";
  constexpr char kChosen[] = "chosen34";
  Start({{"IS_DEBUG", true}});
  Tap("forgetPassword");
  UntilScreen(screen::CModuleSiderbarChangePasswrod);
  Type("phoneNumber", sim::demo::kMobile);
  Tap("sendCodeButton");
  Type("vaildCode", TextedCode(sim::demo::kMobile));
  Tap("submitButton");
  UntilScreen(screen::CModuleLoginResetPassword);
  Type("newPassword", kRenewed);
  Type("confirmPassword", kRenewed);
  Tap("submit");
  UntilScreen(screen::CModuleLogin);

  Tap("register");
  UntilScreen(screen::CModuleLoginRegister);
  Type("phoneNumber", kNewMobile);
  Tap("sendCode");
  Tap("agreeButton");
  Type("vaildCode", TextedCode(kNewMobile));
  Type("com_content/password", kChosen);
  Type("com_content/confirmPassword", kChosen);
  Tap("submit");
  UntilScreen(screen::CModuleSwicthAccountTypeView);
  ASSERT_EQ(CDataAuth::o().mobile(), kNewMobile);
  ExpectLogged({"/resetPassword", "/register", "login;senddata"});
  ExpectNoneLogged({kRenewed, kChosen, CDataAuth::o().token()});
}

TEST_F(Secrets, NorTheWifiPasswordsAndDeviceKeysOfASetUp) {
  constexpr char kWifiPassword[] = "kept 2.4G secret";
  SignIn({{"IS_DEBUG", true}});
  CDataDev::o().SetCurrentRoom(CDataMainData::o().GetRoomByID("bathroom"));
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_PLATFORM_DEVICE, .e_model = "towerRack_remu"});
  ConfirmWifi(kWifiPassword);
  Until("text:温控器");
  Tap("submit");
  UntilScreen(screen::CModulePlatformDeviceInitViewSuc, 20);
  const DevicePtr device = CDataMainData::o().GetDeviceByID(json::Text(hardware().handOver, "deviceid"));
  ASSERT_TRUE(device);
  ASSERT_FALSE(device->deviceKey.empty());
  EXPECT_EQ(CDataAuth::o().getWifiPassWord(kSsid), kWifiPassword);
  ExpectLogged({"smartconfig", "addPlatformDevice;senddata"});
  ExpectNoneLogged({kWifiPassword, device->deviceKey});
}

}  // namespace
}  // namespace domovane
