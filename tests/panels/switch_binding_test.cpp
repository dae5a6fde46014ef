/*
 * Walks the pages that tie the keys of switch panels to lights, from both ends: a key's page lists
 * its lights, a light's page lists its keys. A test signs in, taps its way to a page or opens it
 * directly, then checks the rows shown and the requests that the simulated cloud received. The
 * device picker never runs: the fixture watches its screen, so a test reads the filter that the
 * page handed over and then broadcasts the choice itself. That order matters, since the filter
 * exists once the page has opened the picker.
 */
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "navigation/adding.h"
#include "navigation/panels.h"
#include "tests/panels/panel_journey.h"
#include "tests/support/doorway.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using Names = std::optional<std::vector<std::string>>;

class SwitchBinding : public PanelJourney {
 protected:
  // The picker is a stand-in here, bound before the app binds its own.
  SwitchBinding() : _picker(Doorway::Watch(screen::CModuleGeneralSelected)) {}

  // Valid after a tap that opens the picker; before that there is no filter to read.
  DeviceFilter Picked() const { return ParamAs<DeviceFilter>(*_picker); }

  // One more than the bindings listed: a key with one light gives 2, and with its last light
  // unbound still 1.
  static int Rows() { return QELDirector::o().runningScene()->content().Child<ui::List>("list").count(); }

  std::shared_ptr<Param> _picker;
};

TEST_F(SwitchBinding, AKeyShowsItsLightsAndBindsAndUnbindsThem) {
  SignIn();
  OpenDevice("living-switch");
  Tap("btnSet");
  Tap("btn_edit");
  ASSERT_EQ(Top(), "CModuleControlLightEditView");
  EXPECT_EQ(TextOf("control/text1"), "吊灯");
  EXPECT_EQ(PageOf("control/group2Light1"), "修改");

  // The names of the drawn keys run against the key numbers: group2Light2 is key 1, labelled by
  // text1, so the requests below carry switchIndex 1.
  Tap("control/group2Light2");
  ASSERT_EQ(Top(), "CModuleControlLightEdit2View");
  EXPECT_EQ(TextOf("deviceName"), "吊灯");
  EXPECT_EQ(TextOf("roomName"), "客厅");
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(TextOf("list/0/text_switch_name"), "吊灯");
  EXPECT_TRUE(Shows("list/0/text_default"));

  Tap("text=添加要控制的灯");
  const DeviceFilter filter = Picked();
  // The filter asks for lights on the panel's floor, with its room first; id_list_verse names the
  // light that the key already has.
  EXPECT_EQ(filter.e_model_list, Names({"light_v2"}));
  EXPECT_EQ(filter.layer_list, Names({"floor-1"}));
  EXPECT_EQ(filter.id_list_verse, Names({"ceiling-light"}));
  EXPECT_EQ(filter.first_room, "living");
  // Stands for the choice made in the picker; the page sends the bind when it hears this event.
  Broadcast(CEventConsts::GeneralDevSelected, Cached("kitchen-light"));
  Wait(0.1);
  EXPECT_EQ(cloud().LastRequest("bindSwitchToLight"),
            R"({"switchID": "living-switch", "switchIndex": 1, "lightID": "kitchen-light"})"_json);
  Until("text=吸顶灯");
  EXPECT_EQ(Rows(), 3);
  // With several lights the key goes by the first one's name and 等; the default mark, too, stays
  // with the first row.
  EXPECT_EQ(TextOf("deviceName"), "吊灯等");
  EXPECT_FALSE(Shows("list/1/text_default"));
  Shot("CModuleControlLightEdit2View-two");

  Tap("list/1/btn_delete");
  Tap("text=确定");
  EXPECT_EQ(cloud().LastRequest("unbindSwitchToLight"),
            R"({"switchID": "living-switch", "switchIndex": 1, "lightID": "kitchen-light"})"_json);
  Wait(0.5);
  EXPECT_EQ(Rows(), 2);
  Tap("back_btn");
  EXPECT_EQ(TextOf("control/text1"), "吊灯") << "the overview shares the key's entry";
}

// A refused unbind may be asked for again; a slow server outlasts the busy indicator, and the row tapped
// again meanwhile sends no second unbind.
TEST_F(SwitchBinding, ASecondUnbindWhileTheFirstIsOnItsWaySendsNothing) {
  SignIn();
  OpenDevice("living-switch");
  Tap("btnSet");
  Tap("btn_edit");
  Tap("control/group2Light2");
  ASSERT_EQ(Top(), "CModuleControlLightEdit2View");
  const auto unbind = [&] {
    Tap("list/0/btn_delete");
    Tap("text=确定");
  };
  // Refuses a single request, so the next unbind gets through.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "unbindSwitchToLight", .once = true});
  unbind();
  Until("text=服务器繁忙，请稍后再试");
  EXPECT_EQ(Rows(), 2);
  Wait(3);

  // The answer takes 10 seconds: the second unbind is tried at about 6, while the first is
  // pending, and the last wait ends at about 12, past the answer.
  DelayOnce("unbindSwitchToLight", 10);
  unbind();
  Wait(6);
  unbind();
  Wait(6);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(cloud().Requests("unbindSwitchToLight").size(), 2U) << "the refused one and the one that unbound";
}

// The key's name goes to the panel, and the key's page, the overview and the panel all show it.
TEST_F(SwitchBinding, AKeyNamedOnItsPageIsCalledSoEverywhere) {
  SignIn();
  OpenDevice("living-switch");
  Tap("btnSet");
  Tap("btn_edit");
  Tap("control/group2Light1");
  ASSERT_EQ(Top(), "CModuleControlLightEdit2View");
  EXPECT_EQ(TextOf("deviceName"), "落地灯");
  Tap("btn_edit");
  ASSERT_EQ(Top(), "CModuleEditSwitchNameView");
  EXPECT_EQ(TextOf("text_name"), "落地灯");
  Type("text_name", "阅读灯");
  Tap("btn_ok");
  // group2Light1 is key 2, hence switchName2: the name is set as a property of the panel, not of
  // the light.
  EXPECT_EQ(json::Get(cloud().LastRequest("remoteControll"), "props"),
            R"([{"name": "switchName2", "method": "set", "value": "阅读灯"}])"_json);
  UntilScreen(screen::CModuleControlLightEdit2View);
  EXPECT_TRUE(WaitFor([] { return TextOf("deviceName") == "阅读灯"; }));
  Tap("back_btn");
  EXPECT_EQ(TextOf("control/text2"), "阅读灯");
  // Two steps back: from the overview to the panel's settings, then to the panel.
  Tap("back_btn");
  Tap("back_btn");
  ASSERT_EQ(Top(), "CModuleControlLightV2View");
  EXPECT_EQ(TextOf("control/text2"), "阅读灯");
}

// A panel of switch type 3 lists its keys as its strips, in their own order.
TEST_F(SwitchBinding, TheStripsOfAPanelLeadToTheirKeys) {
  SignIn();
  OpenDevice("study-switch");
  Tap("btnSet");
  Tap("btn_edit");
  ASSERT_EQ(Top(), "CModuleControlLightEditView");
  EXPECT_FALSE(Shows("control"));
  EXPECT_EQ(PageOf("n54"), "3键");
  // Each strip has a text1 of its own, whereas the keys of "control" share one component with
  // text1, text2 and so on.
  EXPECT_EQ(TextOf("n54/group3Light1/text1"), "书房吊灯");
  EXPECT_EQ(TextOf("n54/group3Light3/text1"), "全部");
  EXPECT_EQ(PageOf("n54/group3Light2"), "修改");
  Shot("CModuleControlLightEditView-strips");
  Tap("n54/group3Light3");
  ASSERT_EQ(Top(), "CModuleControlLightEdit2View");
  EXPECT_EQ(TextOf("deviceName"), "全部");
  EXPECT_EQ(Rows(), 3);
}

TEST_F(SwitchBinding, ALightShowsTheKeysThatDriveIt) {
  SignIn();
  OpenDeviceSettings("study-spots", &screen::CModuleLight);
  Tap("devicelight");
  UntilScreen(screen::CModuleControlLightEdit3View);
  // The keys come with an answer from the cloud, so the rows are counted once the second has
  // appeared.
  Until("list/1/text_switch_name");
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(TextOf("list/0/text_switch_name"), "书房开关-开关2");
  EXPECT_EQ(TextOf("list/0/text_default"), "默认");
  EXPECT_EQ(TextOf("list/1/text_switch_name"), "书房开关-开关3");
  EXPECT_FALSE(Shows("list/1/text_default"));

  Tap("text=添加控制它的按键");
  const DeviceFilter filter = Picked();
  EXPECT_EQ(filter.e_model_list, Names({"switchPanel_v2"}));
  EXPECT_EQ(filter.id_list_verse, Names({"study-spots"}));
  EXPECT_EQ(filter.panel_extends, 1);
  // A panel alone does not say which key was meant, so this choice carries the key's number beside
  // the panel.
  Broadcast(
      CEventConsts::GeneralSecondSelected,
      SwitchKeyChoice{.switchID = "study-switch", .switchIndex = 1, .mainData = Cached("study-switch")});
  Wait(0.1);
  EXPECT_EQ(cloud().LastRequest("bindSwitchToLight"),
            R"({"switchID": "study-switch", "switchIndex": 1, "lightID": "study-spots"})"_json);
  Until("list/2/text_switch_name");
  EXPECT_EQ(Rows(), 4);

  // A panel that is gone can still be unbound, by the number that its row carries as text.
  cloud().Override("getLightBindList", R"({"code": 200, "data": [{"theIndex": "2", "deviceId": "gone-switch"},
                                                                 {"theIndex": "7", "deviceId": "study-switch"}]})"_json);
  // The override changes nothing on screen by itself; after this push the page shows the new list.
  cloud().PushTree(sim().account());
  Until("text=绑定的开关面板已删除");
  Shot("CModuleControlLightEdit3View-gone");
  // The panel has no key 7, so nothing follows the dash.
  EXPECT_EQ(TextOf("list/1/text_switch_name"), "书房开关-");
  Tap("list/0/btn_delete");
  Tap("text=确定");
  EXPECT_EQ(cloud().LastRequest("unbindSwitchToLight"),
            R"({"switchID": "gone-switch", "switchIndex": 2, "lightID": "study-spots"})"_json);
}

// The keys of a light left behind, late, are not listed as those of the next light.
TEST_F(SwitchBinding, AKeyListForALightLeftBehindFillsNoOther) {
  SignIn();
  // Holds back the first list alone. It is due at about 8 seconds, between the waits of 6 and 3,
  // when the kitchen light's page is on top; were it taken there, 3 rows would show instead of 2.
  DelayOnce("getLightBindList", 8);
  Open(screen::CModuleControlLightEdit3View, Cached("study-spots"));
  Wait(6);  // The busy indicator has given up by now.
  Tap("back_btn");
  Open(screen::CModuleControlLightEdit3View, Cached("kitchen-light"));
  Wait(3);
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(TextOf("list/0/text_switch_name"), "厨房开关-开关1");
}

}  // namespace
}  // namespace domovane
