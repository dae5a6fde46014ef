#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "home/model/cache/main_data.h"
#include "navigation/speakers.h"
#include "navigation/update.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

using sim::Fault;

class DeviceInfo : public AddingJourney {
 protected:
  static DevicePtr Cached(const std::string& id) { return CDataMainData::o().GetDeviceByID(id); }

  void OpenInfo(const std::string& id) {
    Open(screen::CModuleDeviceInfoView, Cached(id));
    UntilScreen(screen::CModuleDeviceInfoView);
  }

  void Close() {
    Tap("back_btn");
    Wait(0.5);
  }

  // Shown, if perhaps below the fold.
  static bool Has(std::string_view row) { return Find(row).has_value(); }

  static std::string Layout() {
    return Screens::View(screen::CModuleDeviceInfoView)->Child<ui::Controller>("c1").page();
  }
};

// Each kind of device gets its layout: its rows, and its lines of firmware.
TEST_F(DeviceInfo, EachKindHasTheRowsOfItsLayout) {
  SignIn();
  struct Case {
    const char* device;
    const char* layout;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const Case cases[] = {
      {"ceiling-light", "lightV2", {"deviccetype", "devicelight"}, {"btn_list", "hw", "currentVersion"}},
      {"reception-spots", "light", {"deviccetype", "btn_list", "btn_parent"}, {"btn_unbindlight"}},
      {"bath-pinge", "wifiDevice", {"currentVersion", "currentWIFIVersion", "equipmentType"}, {"btn_dianji"}},
      {"study-dimmer", "wifiDevice", {"btn_wifi"}, {"n76"}},
      {"study-strip", "zigbee", {"btn_wifi"}, {"currentVersion", "deviccetype"}},
      {"reception-ac", "ductedAir", {"btn_timer", "btn_wifi"}, {"hw"}},
      {"study-speaker", "speaker", {"n76", "fuckoff", "n84", "btn_wifi"}, {"currentVersion", "signalRow"}},
      {"bedroom-curtain", "appliance", {"hw"}, {"btn_wifi", "btn_parent", "signalRow"}},
      // Its codes are learnt nowhere that the page could lead to.
      {"living-ac", "appliance", {}, {"hw"}},
      {"bath-sorvik", "bathHeater", {"btn_dianji", "btn_Temperature", "currentVersion"}, {"btn_swingwind"}},
      {"bath-yongqi", "bathHeater", {"btn_swingwind", "btn_dianji"}, {"btn_timer"}},
      {"showroom-bridge", "zigbee", {"currentVersion", "currentWIFIVersion", "signalRow"}, {"n76"}},
      {"showroom-bed", "bed", {"btn_leftSub", "btn_rightSub"}, {"hw", "btn_wifi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    OpenInfo(c.device);
    EXPECT_EQ(Layout(), c.layout);
    for (const char* row : c.shown) EXPECT_TRUE(Has(row)) << row;
    for (const char* row : c.hidden) EXPECT_FALSE(Has(row)) << row;
    if (std::string(c.device) == "bath-pinge") {
      EXPECT_EQ(TextOf("currentVersion/title"), "固件版本");
      EXPECT_EQ(TextOf("currentWIFIVersion/title"), "Wi-Fi固件版本");
      EXPECT_EQ(TextOf("btn_pinpai/status"), "无");
    }
    if (std::string(c.device) == "showroom-bed") {
      EXPECT_EQ(TextOf("btn_leftSub/title"), "左侧床垫配置");
      Tap("btn_leftSub");
      UntilScreen(screen::CModuleDeviceInfoView2);
      EXPECT_TRUE(Shows("text=左侧床垫"));
      Tap("back_btn");
    }
    Close();
  }
}

}  // namespace
}  // namespace domovane
