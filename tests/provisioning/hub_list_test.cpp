#include "home/model/cache/main_data.h"
#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "navigation/update.h"
#include "provisioning/model/wifi_init.h"
#include "tests/support/doorway.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

class HubList : public SetupJourney {
 protected:
  void SetUp() override {
    _help = Doorway::Watch(screen::CModuleOfflineHelpView);
    _unitHelp = Doorway::Watch(screen::CModuleTerminalSVOfflineHelpView);
    _scanner = Doorway::Watch(screen::CModuleMyQRCode);
    _update = Doorway::Watch(screen::CModuleDeviceUpdate);
  }

  void OpenList() {
    SignIn();
    Open(screen::CModuleCenterBoxTerminalView);
  }

  // The row's words, as the list shows them: its kind and its room.
  static std::string RowText(int index) {
    return TextOf("tableview/" + std::to_string(index) + "/text_name") + " " +
           TextOf("tableview/" + std::to_string(index) + "/text_room");
  }

  std::shared_ptr<Param> _help, _unitHelp, _scanner, _update;
};

// The demo home: a second-generation hub with three units and a room without one, then a V2 hub that is the
// study's unit, beside another V2 unit and a room without one.
TEST_F(HubList, ListsEachFloorsHubThenItsRoomsUnits) {
  OpenList();
  EXPECT_EQ(TextOf("com_room/text_name"), "我的家");
  EXPECT_EQ(TextOf("com_room/text_type"), "8幢1201室");
  Shot("CModuleCenterBoxTerminalView");
  const std::vector<std::string> rows = {
      "一楼",          "主控 ", "控制单元 客厅",         "控制单元 主卧",   "控制单元 卫生间",
      "控制单元 厨房", "二楼",  "主控（控制单元） 书房", "控制单元 影音室", "控制单元 阳台"};
  for (int i = 0; i < std::ssize(rows); ++i) {
    SCOPED_TRACE(i);
    if (i == 0 || i == 6) {
      EXPECT_TRUE(Shows("text=" + rows[i]));
    } else {
      ScrollUntil("tableview", "tableview/" + std::to_string(i));
      EXPECT_EQ(RowText(i), rows[i]);
      const bool bound = i != 5 && i != 9;
      EXPECT_EQ(Shows("tableview/" + std::to_string(i) + "/btn_unbind"), bound);
      EXPECT_EQ(Shows("tableview/" + std::to_string(i) + "/btn_bind"), !bound);
    }
  }

  ScrollUntil("tableview", "tableview/9");
  Tap("tableview/9/btn_bind");
  EXPECT_TRUE(_scanner->has_value());
  EXPECT_EQ(SetupContext::o().layerId(), "floor-2");
  EXPECT_EQ(SetupContext::o().homeGridId(), "balcony");
  EXPECT_EQ(Top(), "CModuleCenterBoxTerminalView") << "the bind key does not open the row";
}

TEST_F(HubList, AHomeWithoutFloorsIsEmpty) {
  for (const char* floor : {"floor-1", "floor-2"}) sim().homes().Take(sim::Level::Floor, floor);
  OpenList();
  EXPECT_TRUE(Shows("text=还没有楼层"));
  EXPECT_FALSE(Shows("tableview/0"));
  Shot("CModuleCenterBoxTerminalView-empty");
}

// Unbinding asks first; a V2 hub warns that its floor's units go with it, and the list follows the house.
TEST_F(HubList, UnbindingAsksAndTheListFollows) {
  OpenList();
  Tap("tableview/2/btn_unbind");
  EXPECT_TRUE(Shows("text=确认解绑此单元？"));
  Tap("content/confirmButton");
  EXPECT_EQ(Sent("removeTerminal"), R"({"terminalId":"unit-living"})");
  EXPECT_TRUE(WaitFor([] { return Shows("tableview/2/btn_bind"); }));

  ScrollUntil("tableview", "tableview/7");
  Tap("tableview/7/btn_unbind");
  EXPECT_TRUE(Shows("text:此控制单元为主控制单元"));
  Tap("content/confirmButton");
  EXPECT_EQ(Sent("removeCenterBox"), R"({"centerBoxId":"hub-2"})");
  EXPECT_TRUE(WaitFor([] { return TextOf("tableview/7/text_name") == "主控"; }));
  EXPECT_FALSE(CDataMainData::o().GetLayerByID("floor-2")->centerBox);
  for (const char* room : {"study", "cinema"})
    EXPECT_FALSE(CDataMainData::o().GetRoomByID(room)->terminal) << room << " went with its hub";
}

// The study's unit is the V2 hub of its floor: its network, signal and versions, and its reset.
TEST_F(HubList, AV2HubsPageShowsItsUnit) {
  OpenList();
  // 1.10 is newer than 1.9, though not as text.
  cloud().Override("main.deviceHandler.deviceVersion",
                   R"({"code":200,"data":{"main":{"current":"1.10","last":"1.9","status":0},
                       "zigbee":{"current":"1.9","last":"1.10","status":0}}})"_json);
  ScrollUntil("tableview", "tableview/7");
  TapRow("tableview", 7);
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  EXPECT_EQ(Sent("getCenterBoxOrTerminal"), R"({"type":"1","serialno":"A4CF120031B9"})");
  EXPECT_TRUE(WaitFor([] { return TextOf("text_wifi") == "Home-2.4G"; }));
  EXPECT_EQ(TextOf("com_type/text_name"), "控制单元");
  EXPECT_EQ(TextOf("com_type/text_type"), "书房");
  EXPECT_EQ(TextOf("n69"), "较强");
  EXPECT_EQ(PageOf("n71"), "4");
  EXPECT_EQ(TextOf("n66/n4"), "固件版本");
  EXPECT_EQ(TextOf("n66/n7"), "1.10");
  EXPECT_FALSE(Shows("n66/n9"));
  EXPECT_EQ(TextOf("n67/n7"), "1.9");
  EXPECT_TRUE(Shows("n67/n10"));
  EXPECT_EQ(json::Text(cloud().LastRequest("deviceVersion"), "deviceId"), "unit-study");
  Shot("CModuleCenterBoxPropertyView");

  // A download shows on its own part's row; idle again, the row has the answer's version.
  const auto push = [&](int status) {
    cloud().Push(sim().account(), "onDeviceVersion",
                 {{"deviceId", "unit-study"}, {"type", "zigbee"}, {"status", status}, {"progress", 20}});
  };
  push(1);
  EXPECT_TRUE(WaitFor([] { return TextOf("n67/n7") == "下载更新中"; }));
  EXPECT_EQ(TextOf("n66/n7"), "1.10");
  push(0);
  EXPECT_TRUE(WaitFor([] { return TextOf("n67/n7") == "1.9"; }));

  Tap("n66");
  ASSERT_TRUE(_update->has_value());
  EXPECT_EQ(ParamAs<DeviceUpdateParam>(*_update).id, "unit-study");
  EXPECT_EQ(ParamAs<DeviceUpdateParam>(*_update).type, "main");

  Tap("btn_reset");
  EXPECT_EQ(ParamAs<SetupType>(*_help), SetupType::TYPE_CENTERBOXV2_RESET);
  EXPECT_EQ(SetupContext::o().layerId(), "floor-2");
  EXPECT_EQ(SetupContext::o().homeGridId(), "study");
  EXPECT_EQ(SetupContext::o().Data(), R"({"deviceType":"kvd-q060101"})"_json);
}

TEST_F(HubList, PagesOfUnitsAndHubsOfEachKind) {
  OpenList();
  TapRow("tableview", 3);  // 主卧, a second-generation unit.
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  EXPECT_FALSE(Shows("text_wifi")) << "a Zigbee unit has no Wi-Fi";
  EXPECT_FALSE(Shows("n66"));
  Tap("btn_reset");
  EXPECT_EQ(ParamAs<std::string>(*_unitHelp), "unit-bedroom");
  Shot("CModuleCenterBoxPropertyView-zigbee");
  Tap("back_btn");

  TapRow("tableview", 1);  // The second-generation hub.
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  EXPECT_EQ(TextOf("com_type/text_name"), "控制主控");
  EXPECT_EQ(TextOf("com_type/text_type"), "一楼");
  EXPECT_FALSE(Shows("n66"));
  Tap("btn_reset");
  EXPECT_EQ(ParamAs<SetupType>(*_help), SetupType::TYPE_CENTERBOX_RESET);
  EXPECT_EQ(SetupContext::o().Data(), R"({"deviceType":"11"})"_json);
  Tap("btn_del");
  EXPECT_TRUE(Shows("text=确认解绑此主控？"));
  Tap("content/confirmButton");
  EXPECT_EQ(Sent("removeCenterBox"), R"({"centerBoxId":"hub-1"})");
  EXPECT_TRUE(WaitFor([] { return Top() == "CModuleCenterBoxTerminalView"; })) << "an unbind closes the page";

  TapRow("tableview", 5);  // 厨房, without a unit.
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  EXPECT_TRUE(Shows("text=尚未绑定"));
  EXPECT_FALSE(Shows("btn_del"));
  Shot("CModuleCenterBoxPropertyView-unbound");
  Tap("btn_add");
  EXPECT_TRUE(_scanner->has_value());
  EXPECT_EQ(SetupContext::o().homeGridId(), "kitchen");
}

// A slow server, with the busy indicator given up after its five seconds: an answer stays with the page that
// asked for it, and an unbind is sent once however often it is confirmed.
TEST_F(HubList, LateAnswersStayWithWhatAskedForThem) {
  using sim::Fault;
  sim().homes().Unit("unit-cinema")["ssid"] = "Cinema-5G";
  OpenList();

  // The hub's network comes after its page has been left for the cinema's unit.
  cloud().faults().Add(
      {.kind = Fault::Kind::Delay, .route = "getCenterBoxOrTerminal", .once = true, .seconds = 8});
  ScrollUntil("tableview", "tableview/7");
  TapRow("tableview", 7);
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  Wait(6);
  Tap("back_btn");
  ScrollUntil("tableview", "tableview/8");
  TapRow("tableview", 8);
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  EXPECT_TRUE(WaitFor([] { return TextOf("text_wifi") == "Cinema-5G"; }));
  Wait(4);
  EXPECT_EQ(TextOf("text_wifi"), "Cinema-5G") << "the hub's late network is not the cinema unit's";
  EXPECT_EQ(cloud().Requests("getCenterBoxOrTerminal").size(), 2U);

  // Confirmed again while the first is on its way, the unbind is not sent twice; its answer closes the page.
  cloud().faults().Add({.kind = Fault::Kind::Delay, .route = "removeTerminal", .once = true, .seconds = 8});
  for (int tap = 0; tap < 2; ++tap) {
    Tap("btn_del");
    Tap("content/confirmButton");
    if (tap == 0) Wait(6);
  }
  EXPECT_TRUE(WaitFor([] { return Top() == "CModuleCenterBoxTerminalView" && Shows("tableview"); }));
  EXPECT_EQ(cloud().Requests("removeTerminal").size(), 1U);

  // An unbind asked on the list and answered late leaves the page entered since open.
  cloud().faults().Add({.kind = Fault::Kind::Delay, .route = "removeTerminal", .once = true, .seconds = 8});
  ScrollUntil("tableview", "tableview/2");
  Tap("tableview/2/btn_unbind");
  Tap("content/confirmButton");
  Wait(6);
  TapRow("tableview", 3);
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  Wait(3);
  EXPECT_FALSE(CDataMainData::o().GetRoomByID("living")->terminal);
  EXPECT_EQ(Top(), "CModuleCenterBoxPropertyView") << "the living room's unbind is not the bedroom's";
  EXPECT_EQ(TextOf("com_type/text_type"), "主卧");
}

}  // namespace
}  // namespace domovane

namespace domovane {
namespace {

class OfflineHelp : public SetupJourney {
 protected:
  void SetUp() override { _wifiEntry = Doorway::Watch(screen::CModuleWifiInitView); }

  std::shared_ptr<Param> _wifiEntry;
};

// The help of a hub reached from its page leads to the Wi-Fi entry with the same road.
TEST_F(OfflineHelp, LeadsOnToTheWifiEntryWithTheSameRoad) {
  SignIn();
  Open(screen::CModuleCenterBoxTerminalView);
  TapRow("tableview", 1);
  Tap("btn_reset");
  UntilScreen(screen::CModuleOfflineHelpView);
  EXPECT_TRUE(CDataWifiInit::o().isEnter());
  Shot("CModuleOfflineHelpView");
  Tap("btn_ok");
  ASSERT_TRUE(_wifiEntry->has_value());
  EXPECT_EQ(ParamAs<WifiInitParam>(*_wifiEntry).type, SetupType::TYPE_CENTERBOX_RESET);
  Tap("back_btn");
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  EXPECT_FALSE(CDataWifiInit::o().isEnter()) << "leaving the help lets go of the network";
}

// The home screen's row of an offline hub leads to the hub's help, and on to its Wi-Fi entry.
TEST_F(OfflineHelp, TheHomeScreensRowOfAnOfflineHubLeadsThere) {
  SignIn();
  Sim("device offline hub-1");
  OpenRoom("living");
  Tap("com_centerbox_offline");
  UntilScreen(screen::CModuleOfflineHelpView);
  EXPECT_EQ(SetupContext::o().layerId(), "floor-1");
  Tap("btn_ok");
  ASSERT_TRUE(_wifiEntry->has_value());
  EXPECT_EQ(ParamAs<WifiInitParam>(*_wifiEntry).type, SetupType::TYPE_CENTERBOX_RESET);
}

// A Wi-Fi device's code leads nowhere.
TEST_F(OfflineHelp, AWifiDevicesCodeStaysPut) {
  SignIn();
  Open(screen::CModuleOfflineHelpView, SetupType::TYPE_EZODEVICE_RESET);
  Tap("btn_ok");
  EXPECT_FALSE(_wifiEntry->has_value());
}

}  // namespace
}  // namespace domovane
