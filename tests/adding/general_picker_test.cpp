#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/device_parts.h"
#include "home/model/records/home_tree.h"
#include "navigation/panels.h"
#include "platform/ui/list.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

class GeneralPicker : public AddingJourney {
 protected:
  void Pick(DeviceFilter filter) {
    CEventBus::o().AddEventListener(CEventConsts::GeneralDevSelected, Bind([this](const EventContext& event) {
                                      _picked.push_back(event.Data<DevicePtr>()->_id);
                                    }));
    Open(screen::CModuleGeneralSelected, std::move(filter));
  }

  // The page that the picker's scene holds.
  static ui::Component& picker() {
    return dynamic_cast<ui::Component&>(*Screens::View(screen::CModuleGeneralSelected)->children().front());
  }
  static std::string page() { return PageOf("middle"); }
  static int rows() { return picker().Child<ui::List>("middle/list_device").count(); }
  static int tabs() { return picker().Child<ui::List>("middle/list_house").count(); }

  std::vector<std::string> _picked;
};

// The floor, the model and the devices left out, as the light binding asks: only the rooms that hold such
// a light are tabs, and a tap answers and closes the picker.
TEST_F(GeneralPicker, OffersOnlyWhatTheFilterTakesAndAnswersWithTheTappedDevice) {
  SignIn();
  Pick({.e_model_list = std::vector<std::string>{"light_v2"},
        .layer_list = std::vector<std::string>{"floor-1"},
        .id_list_verse = std::vector<std::string>{"ceiling-light"}});
  EXPECT_EQ(tabs(), 2) << "the living room and the kitchen";
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(Shows("text=落地灯"));
  EXPECT_FALSE(Shows("text=吊灯"));
  Tap("text=落地灯");
  EXPECT_THAT(_picked, ElementsAre("floor-lamp"));
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleGeneralSelected));
}

// What no room holds still shows the home's first room, saying what is missing; a later use starts afresh.
TEST_F(GeneralPicker, ShowsTheFirstRoomEmptyWhenNothingPassesAndForgetsTheFilterAfterwards) {
  SignIn();
  // The demo home has no smoke detector.
  Pick({.e_type_list = std::vector<std::string>{"fireDetection"}});
  EXPECT_EQ(tabs(), 1);
  EXPECT_EQ(page(), "addDevice");
  EXPECT_EQ(TextOf("com_add_device/title"), "您没有 烟雾报警器 设备");
  Shot("CModuleGeneralSelected-empty");
  Tap("backButton");

  Pick({.layer_list = std::vector<std::string>{"floor-1"}});
  EXPECT_EQ(TextOf("com_add_device/title"), "您没有 设备");
  Tap("backButton");
  EXPECT_TRUE(_picked.empty());
}

// A push of states draws again the tiles of the rooms that it changed and the rows of the devices that it
// changed, and nothing for a device on another tab; the tab stays the one that the user chose over the
// caller's.
TEST_F(GeneralPicker, APushRedrawsOnlyWhatItChanged) {
  SignIn();
  Pick({.e_type_list = std::vector<std::string>{"light"}, .first_room = "bedroom"});
  EXPECT_TRUE(Shows("text=床头灯"));
  Tap("text=客厅");
  EXPECT_TRUE(Shows("text=落地灯"));
  const auto flip = [this](const std::string& id) {
    for (ui::Component* tile : picker().Child<ui::List>("middle/list_house").rows())
      tile->Child("text_running").SetText("-");
    for (ui::Component* row : picker().Child<ui::List>("middle/list_device").rows())
      row->Child("text_name").SetText("-");
    JsonObject& props = sim().homes().Device(id)["props"].as_object();
    props["status"] = json::Text(props, "status") == "1" ? "0" : "1";
    cloud().PushDevices(sim().account(), {id});
    AfterAction();
    std::vector<std::string> redrawn;
    for (ui::Component* tile : picker().Child<ui::List>("middle/list_house").rows()) {
      if (tile->Child("text_running").text() != "-") redrawn.push_back(tile->Child("text_name").text());
    }
    for (ui::Component* row : picker().Child<ui::List>("middle/list_device").rows()) {
      if (row->Child("text_name").text() != "-") redrawn.push_back(row->Child("text_name").text());
    }
    return redrawn;
  };
  EXPECT_THAT(flip("floor-lamp"), ElementsAre("客厅", "落地灯"));
  EXPECT_THAT(flip("bedside-lamp"), ElementsAre("主卧"));
}

// A switch panel opens its keys only where the caller asks for keys, and the first room is the one named.
TEST_F(GeneralPicker, APanelOpensItsKeysWhenAskedAndTheKeyIsHandedBack) {
  std::vector<SwitchKeyChoice> keys;
  CEventBus::o().AddEventListener(
      CEventConsts::GeneralSecondSelected,
      Bind([&keys](const EventContext& event) { keys.push_back(event.Data<SwitchKeyChoice>()); }));
  SignIn();
  Pick({.e_model_list = std::vector<std::string>{"switchPanel_v2"}, .first_room = "kitchen"});
  EXPECT_EQ(tabs(), 3) << "the living room, the kitchen and the study";
  EXPECT_TRUE(Shows("text=厨房开关"));
  Tap("text=厨房开关");
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleGeneralSelected)) << "a panel is no answer";
  Tap("backButton");

  Pick({.e_model_list = std::vector<std::string>{"switchPanel_v2"}, .panel_extends = 1});
  Tap("text=客厅开关");
  UntilScreen(screen::CModuleGeneralSecondSelected);
  EXPECT_EQ(json::Text(cloud().LastRequest("getSwitchBindList"), "switchID"), "living-switch");
  EXPECT_TRUE(Shows("text=开关2"));
  Tap("text=开关2");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].switchID, "living-switch");
  EXPECT_EQ(keys[0].switchIndex, 2);
  ASSERT_NE(keys[0].mainData, nullptr);
  EXPECT_EQ(keys[0].mainData->_id, "living-switch");
  EXPECT_TRUE(_picked.empty());
  // The one who asked closes both; back alone returns to the devices.
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleGeneralSecondSelected));
  Back();
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleGeneralSelected));
}

// A panel's keys that come late, once the user has gone back and opened another panel's, are not listed as
// that one's.
TEST_F(GeneralPicker, TheKeysOfAPanelLeftBehindAreNotListedAsTheNextOnes) {
  SignIn();
  Pick({.e_model_list = std::vector<std::string>{"switchPanel_v2"}, .panel_extends = 1});
  TapWhileSlow("getSwitchBindList", "text=客厅开关");
  Tap("backButton");
  UntilScreen(screen::CModuleGeneralSelected);
  Tap("text=书房");
  Tap("text=书房开关");
  UntilScreen(screen::CModuleGeneralSecondSelected);
  EXPECT_TRUE(Shows("text=开关3"));
  Wait(5);
  EXPECT_EQ(cloud().Requests("getSwitchBindList").size(), 2U);
  EXPECT_EQ(Screens::View(screen::CModuleGeneralSecondSelected)->Child<ui::List>("n259").count(), 3)
      << "the study's three keys, not the living room's two";
}

// With a light's own page as the caller: a key of a panel on the light's floor binds the light, and the
// caller closes both pickers.
// From the light's settings.
TEST_F(GeneralPicker, ALightsPageBindsItToAKeyThroughBothPickers) {
  SignIn();
  OpenDeviceSettings("study-spots");
  Tap("devicelight");
  UntilScreen(screen::CModuleControlLightEdit3View);
  Tap("text=添加控制它的按键");
  UntilScreen(screen::CModuleGeneralSelected);
  EXPECT_EQ(tabs(), 1) << "only the study holds a panel of that floor";
  Tap("text=书房开关");
  UntilScreen(screen::CModuleGeneralSecondSelected);
  Tap("text=开关1");
  EXPECT_EQ(cloud().LastRequest("bindSwitchToLight"),
            R"({"switchID": "study-switch", "switchIndex": 1, "lightID": "study-spots"})"_json);
  UntilScreen(screen::CModuleControlLightEdit3View);
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleGeneralSelected));
}

class TypeSelection : public AddingJourney {
 protected:
  void SetUp() override {
    CEventBus::o().AddEventListener("DeviceTypeSelect", Bind([this](const EventContext& event) {
                                      _chosen.push_back(event.Data<DModelShowContent>().type);
                                    }));
  }

  std::shared_ptr<std::vector<DModelShowContent>> _entries = std::make_shared<std::vector<DModelShowContent>>(
      std::vector<DModelShowContent>{{"light", "灯", true}, {"custom", "自定义设备", false}});
  std::vector<std::string> _chosen;
};

TEST_F(TypeSelection, OnlyAnEntryTappedHereIsConfirmedAndTheCallersListFollowsTheTaps) {
  SignIn();
  Open(screen::CModuleSelectType, {.eventbusType = "DeviceTypeSelect", .showContent = _entries});
  Tap("btn_ok");
  EXPECT_TRUE(_chosen.empty()) << "the entry that came selected was not chosen here";
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleSelectType));

  Tap("text=灯");
  Tap("text=自定义设备");
  EXPECT_FALSE((*_entries)[0].isSelected);
  EXPECT_TRUE((*_entries)[1].isSelected);
  Shot("CModuleSelectType-chosen");
  Tap("btn_ok");
  EXPECT_THAT(_chosen, ElementsAre("custom"));
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleSelectType));
}

TEST_F(TypeSelection, BackRaisesNothingAndAnEmptyListConfirmsNothing) {
  SignIn();
  Open(screen::CModuleSelectType, {.eventbusType = "DeviceTypeSelect"});
  Tap("btn_ok");
  Back();
  Open(screen::CModuleSelectType, {.eventbusType = "DeviceTypeSelect", .showContent = _entries});
  Tap("text=自定义设备");
  Tap("back_btn");
  EXPECT_TRUE(_chosen.empty());
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleSelectType));
}

}  // namespace
}  // namespace domovane
