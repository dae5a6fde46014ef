#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "tests/panels/panel_journey.h"
#include "tests/support/doorway.h"

namespace domovane {
namespace {

using Names = std::optional<std::vector<std::string>>;

class LightSlaves : public PanelJourney {
 protected:
  // The picker is a stand-in here, bound before the app binds its own.
  LightSlaves() : _picker(Doorway::Watch(screen::CModuleGeneralSelected)) {}

  std::shared_ptr<Param> _picker;
};

TEST_F(LightSlaves, AMasterListsItselfAndItsSlavesAndUnbindsThemAll) {
  SignIn();
  Open(screen::CModuleLightSlaveListView, Cached("study-ceiling"));
  EXPECT_EQ(TextOf("list/0/deviceName"), "书房吊灯");
  EXPECT_EQ(TextOf("list/1/deviceName"), "书房吊灯 副控");
  EXPECT_EQ(TextOf("list/1/roomName"), "书房");
  EXPECT_EQ(TextOf("btn_unbindlight"), "全部解绑");
  Tap("btn_unbindlight");
  EXPECT_EQ(cloud().LastRequest("unbindLight"), R"({"lightID": "study-ceiling"})"_json);
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(Cached("study-spots")->GetProperty("master"), "");
}

// One unbind at a time: a second tap while a slow server has the first, after the busy indicator has given
// up, sends nothing more, so that its success closes the list once and the page beneath stays. A refused
// unbind leaves the list open, and its button works again.
TEST_F(LightSlaves, AnUnbindOnItsWaySendsNothingMoreAndARefusalFreesTheButton) {
  SignIn();
  Open(screen::CModuleDeviceInfoView, Cached("study-ceiling"));
  Open(screen::CModuleLightSlaveListView, Cached("study-ceiling"));
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "unbindLight", .once = true});
  Tap("btn_unbindlight");
  Wait(1);
  EXPECT_EQ(Top(), "CModuleLightSlaveListView");
  EXPECT_EQ(TextOf("list/1/deviceName"), "书房吊灯 副控");

  TapAgainWhileSlow("unbindLight", "btn_unbindlight");
  UntilScreen(screen::CModuleDeviceInfoView, 15);
  Wait(2);
  EXPECT_EQ(cloud().Requests("unbindLight").size(), 2U) << "the refused one and one more";
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  EXPECT_EQ(Cached("study-spots")->GetProperty("master"), "");
}

TEST_F(LightSlaves, ASlaveListsItsMasterAndAGoneSlaveSaysSo) {
  SignIn();
  Cached("study-spots")->SetProperty("slave", "gone-light");
  Open(screen::CModuleLightSlaveListView, Cached("study-spots"));
  EXPECT_EQ(TextOf("list/0/deviceName"), "书房吊灯");
  EXPECT_EQ(TextOf("list/1/deviceName"), "该设备已被删除");
  EXPECT_EQ(PageOf("list/1"), "deleted");
  EXPECT_EQ(TextOf("btn_unbindlight"), "副控解绑");
  Shot("CModuleLightSlaveListView-slave");
}

TEST_F(LightSlaves, ALoneLightChoosesAMasterOfItsModelOnItsFloor) {
  SignIn();
  Open(screen::CModuleLightSlaveListView, Cached("ceiling-light"));
  EXPECT_FALSE(Shows("list/0"));
  Shot("CModuleLightSlaveListView-none");
  Tap("btn_bindlight");
  const auto filter = ParamAs<DeviceFilter>(*_picker);
  EXPECT_EQ(filter.e_model_list, Names({"light_v2"}));
  EXPECT_EQ(filter.layer_list, Names({"floor-1"}));
  EXPECT_EQ(filter.id_list_verse, Names({"ceiling-light"}));

  // The information page beneath binds what the picker chose; a slave cannot be a master.
  CDataDev::o().BindLight("study-spots", "ceiling-light");
  Until("text:该灯已经是副控");
  EXPECT_EQ(Top(), "CModuleLightSlaveListView");
  CDataDev::o().BindLight("floor-lamp", "ceiling-light");
  Until("text:绑定成功！");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(Cached("ceiling-light")->getName(), "落地灯 副控");
}

// Lights of the newest line bind elsewhere; any other device of the light pages, such as a custom on/off
// device, reaches its list from its information page, whose bind button looks among its own model on its
// floor.
TEST_F(LightSlaves, AnInformationPageLeadsToTheListOfADeviceNotOfTheNewestLine) {
  SignIn();
  OpenDeviceSettings("aquarium-pump", &screen::CModuleCustomControl);
  EXPECT_EQ(TextOf("btn_list/status"), "无");
  Tap("btn_list");
  UntilScreen(screen::CModuleLightSlaveListView);
  EXPECT_FALSE(Shows("list/0"));
  Tap("btn_bindlight");
  const auto filter = ParamAs<DeviceFilter>(*_picker);
  EXPECT_EQ(filter.e_model_list, Names({"custom_ha"}));
  EXPECT_EQ(filter.layer_list, Names({"studio-floor"}));
  EXPECT_EQ(filter.id_list_verse, Names({"aquarium-pump"}));
}

class LightSlavesAndPicker : public PanelJourney {};

// A slow server outlasts the busy indicator, and the bind button opens the picker again meanwhile: the
// bind's success closes the list, which is out of date, with the picker above it, rather than the picker
// alone.
TEST_F(LightSlavesAndPicker, ABindAnsweredUnderThePickerClosesTheList) {
  SignIn();
  Open(screen::CModuleDeviceInfoView, Cached("ceiling-light"));
  Open(screen::CModuleLightSlaveListView, Cached("ceiling-light"));
  // What the information page beneath sends for the light that the picker chose.
  DelayOnce("bindLight", 10);
  CDataDev::o().BindLight("floor-lamp", "ceiling-light");
  Wait(6);
  Tap("btn_bindlight");
  ASSERT_EQ(Top(), "CModuleGeneralSelected");
  Wait(6);
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  EXPECT_EQ(Cached("ceiling-light")->getName(), "落地灯 副控");
}

}  // namespace
}  // namespace domovane
