// Whole journeys with the debug log on: no password, token or key may be written.
#include <algorithm>

#include "account/model/auth.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/core/screens.h"
#include "home/model/services/data_dev.h"
#include "navigation/account.h"
#include "tests/robust/robust.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

class Secrets : public SetupJourney {
 protected:
  void BeforeAction(std::string_view) override {}  // No screenshots.

  // That the journey's requests were written at all, each by a part of its line.
  void ExpectLogged(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
      EXPECT_TRUE(std::ranges::any_of(log(), [&](const std::string& line) {
        return text::Contains(line, part);
      })) << part;
    }
  }

  void ExpectNoneLogged(const std::vector<std::string>& secrets) {
    for (const std::string& line : log()) {
      for (const std::string& secret : secrets) EXPECT_FALSE(text::Contains(line, secret)) << line;
    }
  }

  std::string TextedCode(std::string_view mobile) {
    return json::Text(Sim(fmt::format("sms {}", mobile)), "code");
  }
};

TEST_F(Secrets, StayOutOfTheDebugLog) {
  AllowLog("no screen is bound to");
  SignIn({{"IS_DEBUG", true}});
  const std::string token = CDataAuth::o().token();
  ASSERT_FALSE(token.empty());
  robust::Random random(robust::Seed());
  std::vector<const AnyScreenId*> bound;
  for (const AnyScreenId* id : AnyScreenId::All()) {
    if (Screens::IsBound(*id)) bound.push_back(id);
  }
  for (int screens = 0; screens < robust::Steps(30, 300); ++screens) {
    try {
      Open(*random.Pick(bound));
      Back();
    } catch (const DriverError&) {
    }
  }
  Restart();  // which signs in with the stored token
  Wait(3);

  ExpectLogged({"login;senddata"});
  ExpectNoneLogged({sim::demo::kPassword, token, CApplicationConfig::o().KEY_64});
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
