/*
 * Binds hubs to floors through the app's own pages, against a simulated home, phone, cloud and
 * hub. Configure() puts the floor and device type into the shared setup context and walks to the
 * page that runs the exchange; a run then ends on the main page or on the failure page, which
 * Failure() reads and leaves. Simulated flaws, refusals and delays must be set before the tap that
 * starts the run they are meant for. What counts as proof is the bodies the cloud received and
 * what the hardware was told. The last test leaves the pages out and calls the binding services
 * directly.
 */
#include <fmt/core.h>

#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"
#include "sim/phone/camera.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

class HubSetup : public SetupJourney {
 protected:
  void SetUp() override {
    // The default floor must start without a hub. The binding tests check that one appears there,
    // and the Wi-Fi reset on this floor is expected to find nothing bound.
    sim().homes().Take(sim::Level::Hub, "hub-1");
    SignIn();
  }

  // Up to the page that runs the exchange.
  void Configure(SetupType type = SetupType::TYPE_CENTERBOX_ADD, const char* floor = "floor-1") {
    // The floor and the device type travel in the shared context, not in the page's parameter.
    // They come out again as layerId and deviceType in the addCenterBox body.
    SetupContext::o().SetLayer(floor);
    SetupContext::o().SetData({{"deviceType", "11"}});
    Open(screen::CModuleWifiInitView, {.type = type});
    ConfirmWifi();
    // Binding has one more page to confirm than a change of Wi-Fi, hence the extra tap.
    if (type == SetupType::TYPE_CENTERBOX_ADD) Tap("submit");
    // Compares two truth values: the title reads 添加主控 exactly when a hub is being added, so a
    // reset that shows this title fails too.
    EXPECT_EQ(TextOf("infoTitle") == "添加主控", type == SetupType::TYPE_CENTERBOX_ADD);
    Tap("submit");
  }

  // Returns the reason shown on the failure page. The text is read before btn_ok closes that page,
  // and the run must have left no traffic behind. Ending on the main page lets a test call
  // Configure() again at once.
  std::string Failure() {
    UntilScreen(screen::CModuleCenterBoxInitFailView, kLongWait);
    const std::string reason = TextOf("error");
    ExpectQuietNetwork();
    Tap("btn_ok");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    return reason;
  }

  // Looks the hub up afresh on each call, so a wait sees one that was bound in the meantime. The
  // result is null while the floor has no hub.
  static CenterBoxPtr hub(const char* floor = "floor-1") {
    return CDataMainData::o().GetLayerByID(floor)->centerBox;
  }
};

// The whole road from the home screen: the add page scans the hub's code, and the Wi-Fi entry and the steps
// bind it to the room's floor.
TEST_F(HubSetup, TheAddPagesScanLeadsAllTheWay) {
  OpenAddPage("kitchen");
  // The test sets neither floor nor device type itself. The layerId and deviceType checked below
  // must come from the room and from the pages this code leads through.
  sim().Get<sim::PhoneCamera>().Show("ID:A1,TYPE:kvd-p050101");
  Tap("codeButton");
  ConfirmWifi();
  Tap("submit");
  EXPECT_EQ(TextOf("infoTitle"), "添加主控");
  Tap("submit");
  UntilScreen(screen::CModuleMainIndex, 10);
  EXPECT_EQ(json::Text(cloud().LastRequest("addCenterBox"), "layerId"), "floor-1");
  EXPECT_EQ(json::Text(cloud().LastRequest("addCenterBox"), "deviceType"), "11");
  ASSERT_TRUE(hub());
  EXPECT_TRUE(WaitFor([] { return hub()->isOnline; }));
}

TEST_F(HubSetup, ANewHubIsRegisteredHandedItsCloudAndComesOnline) {
  Sim("pairing flaw split");
  Configure();
  UntilScreen(screen::CModuleMainIndex, 10);
  const std::string serial = hub()->serialno;
  // Twelve zeros, then a4cf13 and six more hex digits: 24 characters in all.
  EXPECT_THAT(serial, MatchesRegex("0{12}a4cf13[0-9a-f]{6}"));
  EXPECT_EQ(
      Sent("addCenterBox"),
      fmt::format(
          R"({{"serialno":"{}","layerId":"floor-1","deviceType":"11","ssid":"Home-2.4G","passwd":"open sesame"}})",
          serial));
  // In a format string a doubled brace prints one brace, so only the two single pairs are filled
  // in. The hub's deviceid is its serial number, and its key comes from the application's
  // configuration.
  EXPECT_EQ(HandedOver(), fmt::format(R"({{"server":"127.0.0.1","serverback":"127.0.0.1","serverport":1000,)"
                                      R"("serverbackport":1000,"devicekey":"{}","deviceid":"{}"}})",
                                      CApplicationConfig::o().HUB_DEVICE_KEY, serial));
  EXPECT_EQ(hardware().heard.value().password, kPassword);
  // The page is done once the hub has been told its server. It does not wait for the hub to come
  // online, so this check has to come before the wait below.
  EXPECT_FALSE(hub()->isOnline);
  EXPECT_TRUE(WaitFor([] { return hub()->isOnline; }));
}

TEST_F(HubSetup, AHiddenNetworkIsSentByTheNameThatWasTyped) {
  Sim("phone location off");
  SetupContext::o().SetLayer("floor-1");
  SetupContext::o().SetData({{"deviceType", "11"}});
  // Configure() has no step for typing the network's name, so this test walks the pages itself.
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_CENTERBOX_ADD});
  Tap("text=手动输入");
  Type("wifi", "Home-2.4G");
  ConfirmWifi();
  Tap("submit");
  Tap("submit");
  UntilScreen(screen::CModuleMainIndex, 10);
  EXPECT_EQ(hardware().heard.value().ssid, "Home-2.4G");
  EXPECT_TRUE(hub());
}

TEST_F(HubSetup, ABoundHubIsNamedByItsStoredSerialAndNeedNotAnswer) {
  Sim("device offline hub-studio");
  // With no answer from the hardware, the serial sent below can only be the one stored with the
  // floor's hub. The run still has to end on the main page.
  Sim("pairing flaw no-answer");
  Configure(SetupType::TYPE_CENTERBOX_RESET, "studio-floor");
  Until("text=正在配置中......30%", 7);
  Shot("CModuleCenterBoxInitView3sv-counting");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(Sent("preserveWif"),
            R"({"type":"1","serialno":"A4CF12003228","ssid":"Home-2.4G","passwd":"open sesame"})");
  EXPECT_THAT(cloud().Requests("addCenterBox"), IsEmpty());
  EXPECT_TRUE(hub("studio-floor")->isOnline);
}

TEST_F(HubSetup, BrokenHardwareEndsOnTheFailurePage) {
  AllowLog("The device link failed");
  // Every round is a complete journey. It can follow the one before because Failure() ends on the
  // main page.
  for (const std::string flaw : {"closed", "mute", "hang-up", "garbage", "oversized"}) {
    Sim("pairing flaw " + flaw);
    Configure();
    EXPECT_EQ(Failure(), "设备连接失败") << flaw;
  }
  // New Wi-Fi for a hub is stored under the floor's hub, and this floor has none any more: nothing to name.
  Configure(SetupType::TYPE_CENTERBOX_RESET);
  EXPECT_EQ(Failure(), "当前楼层没有绑定主控");
  EXPECT_THAT(cloud().Requests("preserveWif"), IsEmpty());
  Sim("pairing hub 12");
  Configure();
  EXPECT_EQ(Failure(), "此设备不是主控");
  // Requests are not cleared in this test, so this covers the five flaws as well as the wrong
  // device: none of them gets as far as a registration.
  EXPECT_THAT(cloud().Requests("addCenterBox"), IsEmpty());
}

TEST_F(HubSetup, SoDoARefusalATakenPortAndAWrongPassword) {
  Refuse("addCenterBox", "该主控已被绑定");
  Configure();
  EXPECT_EQ(Failure(), "该主控已被绑定");
  // Registration comes before the hand-over, so a refused hub is told nothing.
  EXPECT_THAT(hardware().handOver, IsEmpty());

  AllowLog("Cannot listen for smart-config answers");
  // Occupies the port on which the page listens for the hub's answer. The optional allows the port
  // to be freed in the middle of the test, once the page has tried to open it and before the next
  // Configure() needs it.
  std::optional<io::UdpSocket> squatter(io::UdpOptions{.local = {PhoneAddress(), 18266}});
  Configure();
  squatter.reset();
  EXPECT_EQ(Failure(), "主控没有连上网络");

  // The home network now has another password than the one the journey types. The hub cannot join,
  // and the user sees the same reason as when nobody could listen.
  Sim("phone home-wifi Home-2.4G another");
  Configure();
  EXPECT_EQ(Failure(), "主控没有连上网络");
}

// The server never answers the first page's binding; the user leaves and starts again. The time-out that
// ends the first request belongs to the page that was left, whether it comes while the second page's own
// binding is on its way or while that page is still putting the hub on the network.
TEST_F(HubSetup, ALateFailureOfAPageThatWasLeftEndsNoLaterPage) {
  // The second case binds a hub to floor-2, so that floor must be empty too.
  sim().homes().Take(sim::Level::Hub, "hub-2");
  const struct {
    double leftAfter;
    const char* floor;
  } cases[] = {{6, "floor-1"}, {13, "floor-2"}};
  // The longer the first page is kept, the sooner its time-out falls after leaving it. Leaving
  // after 6 seconds puts it late in the second run, during the binding; leaving after 13 puts it
  // early, while the hub is still joining the network.
  for (const auto& [leftAfter, floor] : cases) {
    cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "addCenterBox", .once = true});
    Configure(SetupType::TYPE_CENTERBOX_ADD, floor);
    ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("addCenterBox").empty(); }, kLongWait));
    Wait(leftAfter);
    Back();
    EXPECT_EQ(Top(), "CModuleCenterBoxReset");
    // Added only after the first request has arrived, so it holds back the second one and keeps
    // that binding open when the old time-out strikes.
    DelayOnce("addCenterBox", 10);
    Tap("submit");
    UntilScreen(screen::CModuleMainIndex, 30);
    EXPECT_TRUE(WaitFor([&] { return hub(floor) && hub(floor)->isOnline; })) << floor;
    EXPECT_THAT(cloud().Requests("addCenterBox"), SizeIs(2)) << floor;
    // Without this the next case's wait for a request would be met at once by the old ones, and
    // its count would not be 2.
    cloud().ForgetRequests();
  }
  // The log also shows a failure page that opened and was replaced again, which a look at the top
  // page would miss.
  EXPECT_THAT(log(), Not(Contains(HasSubstr("进入模块 CModuleCenterBoxInitFailView"))));
}

// So does the late acceptance of new Wi-Fi for a bound hub: the next page's own refusal stands, and it stays.
TEST_F(HubSetup, ALateAcceptanceOfAPageThatWasLeftEndsNoLaterPage) {
  Sim("device offline hub-studio");
  DelayOnce("preserveWif", 12);
  Configure(SetupType::TYPE_CENTERBOX_RESET, "studio-floor");
  ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("preserveWif").empty(); }, kLongWait));
  Wait(6);
  Back();
  Refuse("preserveWif", "主控正忙");
  Tap("submit");
  Until("text=主控正忙", kLongWait);
  // The first answer is held for 12 seconds. With the 6 seconds waited before leaving, these 8
  // make 14, so the late acceptance has arrived by the time the page is checked.
  Wait(8);
  EXPECT_EQ(Top(), "CModuleCenterBoxInitView3sv");
  EXPECT_THAT(hardware().handOver, IsEmpty());
  EXPECT_THAT(cloud().Requests("preserveWif"), SizeIs(2));
}

TEST_F(HubSetup, LeavingStopsTheRun) {
  Configure();
  Back();
  ExpectQuietNetwork();
  EXPECT_EQ(Top(), "CModuleCenterBoxReset");
}

TEST_F(HubSetup, TheOtherBindingsSendTheirBodiesAndPostTheirOutcomes) {
  std::vector<std::string> events;
  for (const char* type : {"KDataAddDeviceCenterBox", "KDataAddDeviceCenterBoxFail", "KDataAddDeviceTerminal",
                           "KDataAddDeviceTerminalFail", "KDataDeleteTerminal", "KDataDeleteCenterBox"}) {
    CEventBus::o().AddEventListener(
        type, Bind([&](const EventContext& event) {
          // A plus sign marks an event that carries data, so the table below can tell a bare
          // notice from one with a payload.
          events.push_back(std::string(event.type) + (event.data.has_value() ? "+" : ""));
        }));
  }
  CDataQelDevice& service = CDataQelDevice::o();
  CDataCenterBoxTernimal& unbinding = CDataCenterBoxTernimal::o();
  SetupContext::o().SetLayer("floor-1");
  SetupContext::o().SetHomeGrid("kitchen");
  // These two short values come back as ssid and passwd in both terminal bodies. The wired hub's
  // body must not contain them.
  CDataWifiInit::o().SetNetwork("s", "p");
  // The order matters, since all cases work on the same home: the second fills the kitchen, which
  // makes the third fail, and the last removes the hub that is removed once more after the loop.
  const struct {
    std::function<void()> operation;
    const char *route, *body, *event;
  } cases[] = {
      {[&] { service.RequestQRCodeBandCenterBox(CDataQelDevice::kWired, "abc", "01"); }, "addCenterBox",
       R"({"serialno":"abc","layerId":"floor-1","deviceType":"01"})", "KDataAddDeviceCenterBox"},
      {[&] { service.AddTerminalV2("w", "z", "r"); }, "addTerminalV2",
       R"({"wifimac":"w","zigbeemac":"z","homeGridId":"kitchen","repairCode":"r","ssid":"s","passwd":"p"})",
       "KDataAddDeviceCenterBox+"},
      {[&] { service.RequestQRCodeBandTerminal("n", "r", "02"); }, "addTerminal",
       R"({"serialno":"n","repairCode":"r","deviceType":"02","homeGridId":"kitchen","type":"01","ssid":"s","passwd":"p"})",
       "KDataAddDeviceTerminalFail+"},  // The room has a unit by now.
      {[&] { service.ReRegisterTerminal("unit-study", "", "p"); }, "reRegisterTerminal",
       R"({"terminalId":"unit-study"})", "KDataAddDeviceTerminal+"},
      {[&] { unbinding.DeleteTernimal("unit-study"); }, "removeTerminal", R"({"terminalId":"unit-study"})",
       "KDataDeleteTerminal+"},
      {[&] { unbinding.DeleteCenterBox("hub-2"); }, "removeCenterBox", R"({"centerBoxId":"hub-2"})",
       "KDataDeleteCenterBox+"},
  };
  for (const auto& [operation, route, body, event] : cases) {
    // Cleared each time, so that the check below means exactly one event for this operation.
    events.clear();
    operation();
    AfterAction();
    EXPECT_EQ(Sent(route), body);
    EXPECT_THAT(events, testing::ElementsAre(event)) << route;
  }
  // The hub is already gone, so this removal fails, and the user must be told.
  unbinding.DeleteCenterBox("hub-2");
  Until("text=解绑主控失败");
}

}  // namespace
}  // namespace domovane
