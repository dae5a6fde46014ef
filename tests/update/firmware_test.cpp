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
  EXPECT_EQ(TextOf("caution"), "更新时请保持设备通电并连接网络，更新完成前不要断开电源。");
  EXPECT_EQ(cloud().LastRequest("deviceVersion"), R"({"deviceId": "showroom-towel"})"_json);
  Shot("CModuleDeviceUpdate-wifi");
  Tap("back_btn");
  UntilScreen(screen::CModuleDeviceInfoView);
}

// The busy indicator gives up while the server is slow to start an update: the late answer starts the
// label of its own part only, and a second confirmation meanwhile sends nothing more.
TEST_F(Firmware, ASlowStartShowsOnItsOwnPartAndIsAskedOnce) {
  SignIn();
  Open(screen::CModuleDeviceInfoView, Cached("showroom-radio2"));
  UntilScreen(screen::CModuleDeviceInfoView);
  const auto slowStart = [&] {
    Tap("currentVersion");
    UntilScreen(screen::CModuleDeviceUpdate);
    DelayOnce("updateDeviceVersion", 10);
    Tap("btn_reset");
    Tap("content/confirmButton");
    Wait(6);
  };

  slowStart();
  Tap("back_btn");
  UntilScreen(screen::CModuleDeviceInfoView);
  Tap("currentWIFIVersion");
  UntilScreen(screen::CModuleDeviceUpdate);
  Wait(5);
  EXPECT_EQ(TextOf("currentText"), "2.0.3");
  Wait(8);  // The main firmware's update runs to its end.
  Tap("back_btn");
  UntilScreen(screen::CModuleDeviceInfoView);

  cloud().ForgetRequests();
  slowStart();
  Tap("btn_reset");
  Tap("content/confirmButton");
  Wait(5);
  EXPECT_EQ(cloud().Requests("updateDeviceVersion").size(), 1U);
  EXPECT_THAT(TextOf("currentText"), testing::StartsWith("下载更新中："));
}

}  // namespace
}  // namespace domovane
