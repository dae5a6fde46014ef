#include "navigation/adding.h"
#include "navigation/panels.h"
#include "navigation/update.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class Firmware : public Journey {};

// A device's firmware page is the user's from its panel: the settings key, then the version row of the part.
TEST_F(Firmware, APartsPageIsReachedFromThePanelsInformationPage) {
  SignIn();
  OpenDeviceSettings("showroom-towel", &screen::CModuleTowelRackRemu);
  cloud().ForgetRequests();
  Tap("currentWIFIVersion");
  UntilScreen(screen::CModuleDeviceUpdate);
  EXPECT_EQ(TextOf("topbar_title"), "Wi-Fi固件版本");
  EXPECT_EQ(TextOf("currentText"), "3.1.9");
  EXPECT_EQ(TextOf("lastText"), "最新版本 3.1.10");
  EXPECT_EQ(cloud().LastRequest("deviceVersion"), R"({"deviceId": "showroom-towel"})"_json);
  Shot("CModuleDeviceUpdate-wifi");
  Tap("back_btn");
  UntilScreen(screen::CModuleDeviceInfoView);
}

}  // namespace
}  // namespace domovane
