#include "framework/core/event_bus.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "platform/ui/controls.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

class ZigbeeJoining : public AddingJourney {
 protected:
  static DevicePtr Device(const std::string& id) { return CDataMainData::o().GetDeviceByID(id); }
  static RoomPtr Room(const std::string& id) { return CDataMainData::o().GetRoomByID(id); }

  // The road from the add page: a model chosen, and no device yet.
  void JoinModel(const std::string& model, const std::string& roomId) {
    context().SetCurrentRoom(roomId.empty() ? nullptr : Room(roomId));
    SetupContext::o().SetData({{"serialno", ""}, {"repairCode", ""}, {"e_model", model}});
    Open(screen::CModuleAddSmartDeviceView, DevicePtr());
  }

  void Registered(const JsonObject& device, bool succeeded) {
    cloud().Push(sim().account(), "onControlLightRegistered",
                 JsonObject{{"device", device}, {"isRegisterSucc", succeeded}});
    AfterAction();
  }

  static std::string Page() {
    return Screens::View(screen::CModuleAddSmartDevicesView)->controller("c1").page();
  }

  std::size_t Stops() { return cloud().Requests("stopAddZigbeeSubDevice").size(); }
};

// As in the window, where the simulated device joins the page that waits for it: of the model chosen, in the
// adding room, unless the hub's joining was stopped first; a hub that is offline then refuses it.
TEST_F(ZigbeeJoining, InTheWindowTheChosenDeviceJoinsTheRoomUnlessStopped) {
  Sim("pairing along on");
  SignIn();
  const auto joined = [] {
    const DeviceRows rows = Room("kitchen")->getDevices();
    return std::ranges::count_if(rows,
                                 [](const auto& row) { return row.deviceInfo->e_model == "switchPanel_ha"; });
  };
  OpenAddPage("kitchen");
  Tap("text=开关面板");
  Tap("text=Zigbee 开关面板");
  Back();
  Tap("stopButton");
  EXPECT_EQ(json::Text(cloud().LastRequest("stopAddZigbeeSubDevice"), "centerBoxId"), "hub-1");
  Wait(10);
  EXPECT_EQ(joined(), 0) << "stopped before it joined";

  Tap("text=Zigbee 开关面板");
  UntilScreen(screen::CModuleAddSmartDeviceSusView, 10);
  EXPECT_EQ(joined(), 1);
  const auto hint = Find("text:设备已加入主控");
  ASSERT_TRUE(hint);
  EXPECT_LT(hint->rect.height, 60) << "one line, with no character left alone on a second";
  Tap("submit");

  Sim("device offline hub-1");
  OpenAddPage("kitchen");
  Tap("text=开关面板");
  Tap("text=Zigbee 开关面板");  // A model of the list goes without the hub's test.
  UntilScreen(screen::CModuleAddSmartDeviceFailView, 10);
}

TEST_F(ZigbeeJoining, ADeviceThatJoinsAgainIsRegisteredAndShowsSuccess) {
  SignIn();
  Open(screen::CModuleAddSmartDeviceView, Device("kettle-plug"));
  EXPECT_EQ(json::Text(cloud().LastRequest("registerControlLight"), "controlLightId"), "kettle-plug");
  EXPECT_EQ(TextOf("countdown/title"), "60 秒");
  EXPECT_THAT(TextOf("introduce"), testing::HasSubstr("长按电源键"));
  Wait(1);
  EXPECT_EQ(TextOf("countdown/title"), "59 秒");
  UntilScreen(screen::CModuleAddSmartDeviceSusView);
  EXPECT_EQ(Stops(), 0u);
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// Another device's report decides nothing for this one; its own refusal fails it at once, and the hub is
// not told to stop.
TEST_F(ZigbeeJoining, OnlyTheJoiningDevicesOwnReportCounts) {
  SignIn();
  cloud().Override("registerControlLight", R"({"code": 200})"_json);
  Open(screen::CModuleAddSmartDeviceView, Device("kettle-plug"));
  Registered({{"_id", "living-curtain"}}, true);
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleAddSmartDeviceView));
  Registered({{"_id", "kettle-plug"}}, false);
  UntilScreen(screen::CModuleAddSmartDeviceFailView);
  EXPECT_EQ(Stops(), 0u);
  Tap("back_btn");
  EXPECT_EQ(TextOf("state"), "设备没有加入");
  Back();
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleAddSmartDeviceView));
}

// Without a device the hub is that of the adding room's floor; with no room there is none to stop.
TEST_F(ZigbeeJoining, TimeOutStopsTheHubOfTheAddingRoomAndFails) {
  SignIn();
  JoinModel("plug_ha", "living");
  EXPECT_EQ(cloud().Requests("registerControlLight").size(), 0u);
  Wait(60);
  UntilScreen(screen::CModuleAddSmartDeviceFailView);
  EXPECT_EQ(json::Text(cloud().LastRequest("stopAddZigbeeSubDevice"), "centerBoxId"), "hub-1");
  Tap("submit");

  cloud().ForgetRequests();
  JoinModel("plug_ha", "");
  Wait(60);
  UntilScreen(screen::CModuleAddSmartDeviceFailView);
  EXPECT_EQ(Stops(), 0u);
}

// Its outcome shown, the page heeds no further report: a device that registers after the time-out, or a
// second report of one that has, opens no other result above the first.
TEST_F(ZigbeeJoining, OnceItsOutcomeIsShownTheJoinPageHeedsNoFurtherReport) {
  SignIn();
  cloud().Override("registerControlLight", R"({"code": 200})"_json);
  Open(screen::CModuleAddSmartDeviceView, Device("kettle-plug"));
  Wait(60);
  UntilScreen(screen::CModuleAddSmartDeviceFailView);
  Registered({{"_id", "kettle-plug"}}, true);
  EXPECT_EQ(Top(), "CModuleAddSmartDeviceFailView");
  Tap("back_btn");
  EXPECT_EQ(TextOf("state"), "没有找到设备");
  GoHome();

  Open(screen::CModuleAddSmartDeviceView, Device("kettle-plug"));
  Registered({{"_id", "kettle-plug"}}, true);
  UntilScreen(screen::CModuleAddSmartDeviceSusView);
  Registered({{"_id", "kettle-plug"}}, false);
  EXPECT_EQ(Top(), "CModuleAddSmartDeviceSusView");
  Tap("back_btn");
  EXPECT_EQ(TextOf("state"), "设备已加入");
}

// The hub would not open: a second later the way leads home, whether or not the page is still there.
TEST_F(ZigbeeJoining, AHubThatRefusesToOpenSendsTheJoinPageHome) {
  SignIn();
  JoinModel("plug_ha", "living");
  Broadcast(CDataConsts::KDataSmartDeviceAddFail);
  Wait(0.5);
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleAddSmartDeviceView));
  Wait(1);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// From the add page: the hub takes the device by itself, and a stop goes to the hub of the room's floor.
TEST_F(ZigbeeJoining, OnTheModelsRoadTheDeviceJoinsByItselfAndStopNamesTheRoomsHub) {
  SignIn();
  OpenAddPage("balcony");
  SearchAddPage("智能插座");
  UntilScreen(screen::CModuleAddSmartDeviceView);
  Sim("device join balcony plug_ha");
  UntilScreen(screen::CModuleAddSmartDeviceSusView);
  Tap("submit");

  OpenAddPage("balcony");
  SearchAddPage("智能插座");
  UntilScreen(screen::CModuleAddSmartDeviceView);
  Back();
  Tap("stopButton");
  EXPECT_EQ(json::Text(cloud().LastRequest("stopAddZigbeeSubDevice"), "centerBoxId"), "hub-2");
}

TEST_F(ZigbeeJoining, BackAsksWhetherToStopOrGoOnInTheBackground) {
  SignIn();
  JoinModel("switchPanel_ha", "bedroom");
  Back();
  Until("stopButton");
  Shot("CModuleAddSmartDeviceView-stop");
  Tap("stopButton");
  EXPECT_EQ(json::Text(cloud().LastRequest("stopAddZigbeeSubDevice"), "centerBoxId"), "hub-1");
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleAddSmartDeviceView));

  cloud().ForgetRequests();
  Open(screen::CModuleAddSmartDeviceView, Device("kettle-plug"));
  Tap("back_btn");
  EXPECT_TRUE(Shows("text:当前正在配置设备网络"));
  Tap("backgroundButton");
  EXPECT_EQ(Stops(), 0u);
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleAddSmartDeviceView));
  Wait(3);  // The report that comes now finds no page.
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The batch page follows the hub: what joins is listed in order, and its buttons show what the hub does.
TEST_F(ZigbeeJoining, TheBatchPageListsWhatJoinsAndFollowsTheHub) {
  SignIn();
  Open(screen::CModuleAddSmartDevicesView, Room("living"));
  EXPECT_EQ(json::Text(cloud().LastRequest("getAddZigbeeStatus"), "centerBoxId"), "hub-1");
  EXPECT_EQ(Page(), "idle");
  EXPECT_FALSE(Shows("stop"));

  Tap("start");
  EXPECT_EQ(cloud().LastRequest("addZigbeeSubDevice"),
            R"({"centerBoxId": "hub-1", "homeGridId": "living", "addMulti": true})"_json);
  EXPECT_TRUE(Shows("stop"));
  Wait(5);
  EXPECT_TRUE(Shows("text=智能开关"));
  EXPECT_TRUE(Shows("text=智能插座"));
  EXPECT_TRUE(Shows("text=已找到 2 个设备"));
  Shot("CModuleAddSmartDevicesView-joined");

  Tap("stop");
  EXPECT_EQ(json::Text(cloud().LastRequest("stopAddZigbeeSubDevice"), "centerBoxId"), "hub-1");
  EXPECT_TRUE(Shows("start"));
  Back();
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleAddSmartDevicesView)) << "nothing runs, so nothing is asked";

  // Opened again, it shows what the hub has taken so far.
  Open(screen::CModuleAddSmartDevicesView, Room("living"));
  EXPECT_EQ(Page(), "joined");
  EXPECT_TRUE(Shows("text=智能插座"));
}

// The add page starts a batch where the floor's hub is a V2 one, and says so where it is older.
TEST_F(ZigbeeJoining, TheAddPageStartsABatchOnAV2HubAlone) {
  SignIn();
  OpenAddPage("living");
  Tap("addBatch");
  EXPECT_TRUE(Shows("text=您的控制单元不支持批量添加功能!"));
  EXPECT_EQ(Top(), "CModuleAddDevice");
  EXPECT_TRUE(cloud().Requests("getAddZigbeeStatus").empty());

  GoHome();
  OpenAddPage("study");
  Shot("CModuleAddDevice-batch");
  Tap("addBatch");
  UntilScreen(screen::CModuleAddSmartDevicesView);
  EXPECT_EQ(json::Text(cloud().LastRequest("getAddZigbeeStatus"), "centerBoxId"), "hub-2");
  Tap("start");
  EXPECT_EQ(cloud().LastRequest("addZigbeeSubDevice"),
            R"({"centerBoxId": "hub-2", "homeGridId": "study", "addMulti": true})"_json);
  Tap("stop");
  Back();
  EXPECT_EQ(Top(), "CModuleAddDevice");
}

TEST_F(ZigbeeJoining, AHubThatWillNotOpenLeavesTheBatchAsItWas) {
  SignIn();
  Sim("device offline hub-1");
  Open(screen::CModuleAddSmartDevicesView, Room("living"));
  Tap("start");
  EXPECT_TRUE(Shows("text=主控不在线"));
  Back();
  Until("stopButton");
  Tap("backgroundButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

}  // namespace
}  // namespace domovane
