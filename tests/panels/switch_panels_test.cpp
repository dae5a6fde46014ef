#include "navigation/home.h"
#include "navigation/panels.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

class SwitchPanels : public PanelJourney {
 protected:
  static std::string KeyPage(const std::string& key) { return PageOf(key); }
};

TEST_F(SwitchPanels, AV1PanelShowsWhichOfItsLightsHaveNames) {
  SignIn();
  OpenDevice("bedroom-switch");
  ASSERT_EQ(Top(), "CModuleControlLightView");
  EXPECT_EQ(TextOf("topbar_title"), "卧室开关");
  // Three keys: 1, 3 and 2 from the left, as the firmware numbers them.
  EXPECT_EQ(PageOf("control"), "灯-3开");
  EXPECT_EQ(KeyPage("control/group3Light1"), "修改");
  EXPECT_EQ(KeyPage("control/group3Light3"), "关闭");
  EXPECT_EQ(TextOf("control/text1"), "主灯");
  EXPECT_EQ(KeyPage("control/group3Light2"), "空");

  Tap("control/group3Light2");
  EXPECT_TRUE(Shows("text:该按钮没有连接到灯"));
  EXPECT_EQ(Top(), "CModuleControlLightView");
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(SwitchPanels, AV2PanelSwitchesAKeyAndRedrawsFromThePush) {
  SignIn();
  OpenDevice("living-switch");
  ASSERT_EQ(Top(), "CModuleControlLightV2View");
  EXPECT_FALSE(Shows("n54"));
  EXPECT_EQ(PageOf("control"), "灯-2开");
  // Key 1 is the left one, "group2Light2".
  EXPECT_EQ(TextOf("control/text1"), "吊灯");
  EXPECT_EQ(KeyPage("control/group2Light2"), "打开");
  EXPECT_EQ(KeyPage("control/group2Light1"), "关闭");

  Tap("control/group2Light1");
  EXPECT_THAT(Sent(), ElementsAre(R"(switchStatus2="1" switchTrigger2="1")"));
  Until("text:已开");
  EXPECT_EQ(KeyPage("control/group2Light1"), "打开");
  EXPECT_EQ(Cached("floor-lamp")->GetProperty("status"), "1");
  EXPECT_FALSE(Shows("n148"));

  // A key that reports no state counts as on, so a tap turns it off.
  sim().homes().Device("living-switch")["props"].as_object().erase("switchStatus1");
  cloud().PushTree(sim().account());
  Wait(0.5);
  EXPECT_EQ(KeyPage("control/group2Light2"), "打开");
  Tap("control/group2Light2");
  EXPECT_THAT(Sent(), ElementsAre(R"(switchStatus1="0" switchTrigger1="0")"));

  Tap("back_btn");
  Sim("device offline hub-1");
  Open(screen::CModuleControlLightV2View, Cached("kitchen-switch"));
  EXPECT_TRUE(Shows("n148/confirmButton"));
  Shot("CModuleControlLightV2View-offline");
}

// The key list of a panel left behind, late, names the keys of no other panel, on the panel itself or on
// its binding page.
TEST_F(SwitchPanels, AKeyListForAPanelLeftBehindFillsNoOther) {
  SignIn();
  const std::pair<const ScreenId<DevicePtr>*, const char*> kPages[] = {
      {&screen::CModuleControlLightV2View, "control/text1"}, {&screen::CModuleControlLightEditView, "text1"}};
  for (const auto& [page, name] : kPages) {
    SCOPED_TRACE(name);
    DelayOnce("getSwitchBindList", 8);
    Open(*page, Cached("living-switch"));
    Wait(6);  // The busy indicator has given up by now.
    Tap("back_btn");
    Open(*page, Cached("kitchen-switch"));
    Wait(3);
    EXPECT_EQ(TextOf(name), "吸顶灯");
    Tap("back_btn");
  }
}

TEST_F(SwitchPanels, APanelOfSwitchType3HasStripsWithNames) {
  SignIn();
  OpenDevice("study-switch");
  EXPECT_FALSE(Shows("control"));
  EXPECT_EQ(PageOf("n54"), "3键");
  EXPECT_EQ(TextOf("n54/group3Light1/text1"), "书房吊灯");
  EXPECT_EQ(TextOf("n54/group3Light2/text1"), "书房吊灯 副控");
  EXPECT_EQ(TextOf("n54/group3Light3/text1"), "全部");
  EXPECT_EQ(KeyPage("n54/group3Light3"), "关闭");
  Shot("CModuleControlLightV2View-strips");
}

TEST_F(SwitchPanels, AKeyOfAV1PanelNamesItsLightWhileItBlinks) {
  SignIn();
  OpenDevice("bedroom-switch");
  Tap("control/group3Light3");
  ASSERT_EQ(Top(), "CModuleControlLightUpdateNameView");
  EXPECT_EQ(cloud().LastRequest("testLight"),
            R"({"controlLightId": "bedroom-switch", "deviceId": "bedroom-wall", "count": 3})"_json);
  EXPECT_EQ(cloud().Requests("testLight").size(), 1U);

  // Display units: a Chinese character counts two.
  const std::pair<std::string, const char*> kNames[] = {{"abcdefghijklmnop", ""},
                                                        {"abcdefghijklmnopq", "电灯名不能超过8个字"},
                                                        {"床头左边的小壁灯", ""},
                                                        {"床头左边的小壁灯灯", "电灯名不能超过8个字"},
                                                        {"床头左边小壁ab", ""}};
  for (const auto& [name, fault] : kNames) {
    Type("name", name);
    EXPECT_EQ(Shows("com_error") ? TextOf("com_error") : "", fault) << name;
  }
  Tap("btndel");
  EXPECT_EQ(TextOf("com_error"), "电灯名不能为空");
  Tap("submit");
  EXPECT_TRUE(cloud().Requests("updateDeviceName").empty());
  Shot("CModuleControlLightUpdateNameView-empty");

  Type("name", "壁灯");
  Tap("submit");
  EXPECT_EQ(cloud().LastRequest("updateDeviceName"),
            R"({"deviceId": "bedroom-wall", "newName": "壁灯"})"_json);
  UntilScreen(screen::CModuleControlLightView);
  EXPECT_EQ(PageOf("control/group3Light3"), "修改");
  EXPECT_EQ(TextOf("control/text2"), "壁灯");
}

// A slow server outlasts the busy indicator: a second tap before the answer names the light no second time,
// and a refused name leaves the page to be mended.
TEST_F(SwitchPanels, ALightsNameOnItsWayIsNotSentAgain) {
  SignIn();
  OpenDevice("bedroom-switch");
  Tap("control/group3Light3");
  ASSERT_EQ(Top(), "CModuleControlLightUpdateNameView");
  Type("name", "壁灯");
  cloud().ForgetRequests();
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "updateDeviceName", .once = true});
  Tap("submit");
  Wait(3.5);
  TapAgainWhileSlow("updateDeviceName", "submit", 8);
  UntilScreen(screen::CModuleControlLightView);
  EXPECT_EQ(cloud().Requests("updateDeviceName").size(), 2U);
  EXPECT_EQ(TextOf("control/text2"), "壁灯");
}

// An answer that comes after its page was left is not the page's opened since: a panel's delete sends no
// other panel's settings home, and a light's name closes no other light's naming.
TEST_F(SwitchPanels, AnAnswerAfterItsPageWasLeftClosesNoOther) {
  SignIn();
  OpenDevice("bedroom-switch");
  Tap("control/group3Light3");
  Type("name", "壁灯");
  DelayOnce("updateDeviceName", 8);
  Tap("submit");
  Wait(6);  // The busy indicator has given up by now.
  Tap("back_btn");
  Tap("control/group3Light1");
  Wait(3);
  EXPECT_EQ(Top(), "CModuleControlLightUpdateNameView") << "the naming of another light is closed";
  Tap("back_btn");
  EXPECT_EQ(TextOf("control/text2"), "壁灯");

  Tap("btnSet");
  Tap("btn_delete");
  TapWhileSlow("removeDevices", "text=确定", 12);
  Tap("back_btn");
  Tap("back_btn");
  OpenDevice("living-switch");
  Tap("btnSet");
  Wait(6);
  EXPECT_EQ(Top(), "CModuleControlLightInfoView") << "another panel's settings went home";
  EXPECT_EQ(Cached("bedroom-switch"), nullptr);
}

TEST_F(SwitchPanels, TheSettingsOfAPanelRegisterItAndDeleteIt) {
  SignIn();
  AllowLog("no screen is bound to");
  OpenDevice("living-switch");
  Tap("btnSet");
  ASSERT_EQ(Top(), "CModuleControlLightInfoView");
  EXPECT_EQ(TextOf("deviceName"), "客厅开关");
  EXPECT_EQ(TextOf("roomName"), "客厅");
  EXPECT_EQ(TextOf("btn_parent/status"), "父设备");
  EXPECT_EQ(TextOf("status/status"), "已注册");
  EXPECT_TRUE(Shows("btn_edit"));

  Sim("device offline hub-1");
  Tap("btn_wifi");
  EXPECT_TRUE(Shows("text:主控不在线"));
  Tap("btn_delete");
  Tap("text=确定");
  EXPECT_EQ(cloud().LastRequest("removeDevices"),
            R"({"deviceIds": ["living-switch"], "delForever": true})"_json);
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(Cached("living-switch"), nullptr);
}

// Registering goes by the hub of the panel's floor: a V2 hub has the panel join over Zigbee, another
// pairs it, and a floor without a hub says what is missing. An unregistered panel registers from its state.
TEST_F(SwitchPanels, RegisteringGoesByTheFloorsHub) {
  SignIn();
  Cached("bedroom-switch")->isInit = false;
  Open(screen::CModuleControlLightInfoView, Cached("bedroom-switch"));
  EXPECT_EQ(TextOf("status/status"), "未注册");
  Tap("text=注册状态");
  EXPECT_EQ(Top(), "CModuleControlLightAddView");
  Tap("back_btn");

  CDataMainData::o().GetLayerByID("floor-1")->centerBox = nullptr;
  Tap("btn_wifi");
  EXPECT_TRUE(Shows("text:需要绑定控制设备"));
  EXPECT_EQ(Top(), "CModuleControlLightInfoView");
  Tap("back_btn");

  Open(screen::CModuleControlLightInfoView, Cached("study-switch"));
  Tap("btn_wifi");
  EXPECT_EQ(Top(), "CModuleAddSmartDeviceView");
  EXPECT_EQ(cloud().LastRequest("registerControlLight"), R"({"controlLightId": "study-switch"})"_json);
}

TEST_F(SwitchPanels, APlugHasNoParentRowAndAV1PanelNoKeyBinding) {
  SignIn();
  Open(screen::CModuleControlLightInfoView, Cached("kettle-plug"));
  EXPECT_FALSE(Shows("btn_parent"));
  EXPECT_FALSE(Shows("btn_edit"));
  Tap("back_btn");
  Open(screen::CModuleControlLightInfoView, Cached("bedroom-switch"));
  EXPECT_EQ(TextOf("btn_parent/status"), "父设备");
  EXPECT_FALSE(Shows("btn_edit"));

  // Each row leads to its page with the panel.
  const std::pair<const char*, const char*> kRows[] = {{"btn_parent", "CModuleDeviceParentInfo"},
                                                       {"btn_devicename", "CModuleDeviceUpdNameView"},
                                                       {"btn_devicePosition", "CModuleDevicePosition"}};
  for (const auto& [row, page] : kRows) {
    Tap(row);
    EXPECT_EQ(Top(), page) << row;
    Back();
    ASSERT_EQ(Top(), "CModuleControlLightInfoView") << row;
  }
}

// Records and lists that a server or a device got wrong draw an empty state or leave a key as it was.
TEST_F(SwitchPanels, BadRecordsAndListsShowWhatTheyCan) {
  SignIn();
  struct Case {
    const char* name;
    int lightCount;
    Json switchType;
    bool drawn;
  };
  const Case kCases[] = {{"none", 0, nullptr, false},
                         {"too many", 5, nullptr, false},
                         {"three as text", 3, "3", true},
                         {"strips without two keys", 1, 3, false}};
  for (const Case& bad : kCases) {
    SCOPED_TRACE(bad.name);
    const DevicePtr panel = Cached("living-switch")->ShallowCopy();
    panel->_id = "unknown-switch";
    panel->props = std::make_shared<JsonObject>(*panel->props);
    panel->lightCount = bad.lightCount;
    if (!bad.switchType.is_null()) panel->SetProperty("switchType", bad.switchType);
    Open(screen::CModuleControlLightV2View, panel);
    EXPECT_EQ(Shows("text:读不出这个面板有几个按键"), !bad.drawn);
    if (bad.drawn) {
      EXPECT_TRUE(Shows("control"));
    }
    Tap("back_btn");
  }

  // A key with no number and a light that has left the home.
  cloud().Override("getSwitchBindList",
                   R"({"code": 200, "data": [{"theIndex": "x", "lightList": ["ceiling-light"]},
                                             {"theIndex": 2, "lightList": ["gone-light", "floor-lamp"]}]})"_json);
  OpenDevice("living-switch");
  EXPECT_EQ(TextOf("control/text2"), "已删除的灯等");
  EXPECT_EQ(KeyPage("control/group2Light2"), "空");
  Open(screen::CModuleControlLightView, std::shared_ptr<DModelMainDeviceInfo>());
  EXPECT_TRUE(Shows("text:读不出这个面板有几个按键"));
  Shot("CModuleControlLightView-nokeys");
}

}  // namespace
}  // namespace domovane
