/*
 * Takes first-generation and cabled hubs from the scan to their registration against a simulated
 * cloud, phone and hub, then checks the request sent, the page reached and the hub the app holds.
 * SetUp frees floor-1 and makes it the floor being set up, so a hub found there later was
 * registered by the test itself. SetupContext carries the floor and the device's data from page to
 * page, and some tests fill it directly instead of scanning. Faults and hardware flaws are set
 * before the step they are to disturb.
 */
#include <fmt/core.h>

#include "home/model/setup/setup_context.h"
#include "sim/phone/camera.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;
using Flaw = sim::PairingMode::Flaw;

// The two other ways a hub gets on the network: the shell's EasyLink for the first generation, and a cable.
class HubRoads : public SetupJourney {
 protected:
  // In upper case, so that the lower-case serial expected in the request shows the conversion.
  static constexpr char kWiredId[] = "0123456789ABCDEFGHIJKLMN";

  void SetUp() override {
    // Both homes are altered before SignIn, so that the app loads them this way. Type 01 makes
    // hub-studio the bound first-generation hub that the new-network test needs.
    sim().homes().Take(sim::Level::Hub, "hub-1");
    sim().homes().Hub("hub-studio")["deviceType"] = "01";
    SignIn();
    SetupContext::o().SetLayer("floor-1");
  }

  void Scan(const std::string& label) {
    // The label has to be in the camera's view before the tap that starts the scan.
    sim().Get<sim::PhoneCamera>().Show(label);
    Tap("submit");
  }

  // From the scan prompt of the first generation to its configuring page.
  void ConfigureFirstGeneration() {
    Open(screen::CModuleCenterBoxInitView2);
    Scan("ID:ABC123,TYPE:01");
    ConfirmWifi();
    Tap("submit");
    Tap("submit");
    UntilScreen(screen::CModuleCenterBoxInitView3);
  }

  // Reads the reason before the tap, which leaves the page for the main screen. It also works when
  // the failure page is already open, but only once for each failure.
  std::string Failure() {
    UntilScreen(screen::CModuleCenterBoxInitFailView, kLongWait);
    const std::string reason = TextOf("error");
    Tap("btn_ok");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    return reason;
  }

  // Calls add up over the whole test, so a test with several runs has to compare counts.
  std::vector<sim::ShellCall> Shell(std::string_view method) { return phone().Calls(method); }

  // Looks the hub up afresh at each call, and is null while the floor has none. The floor itself
  // must exist.
  static CenterBoxPtr hub(const char* floor = "floor-1") {
    return CDataMainData::o().GetLayerByID(floor)->centerBox;
  }
};

TEST_F(HubRoads, AFirstGenerationHubJoinsThroughTheShellAndIsRegistered) {
  ConfigureFirstGeneration();
  Until("text=正在配置中......10%", 3);
  Shot("CModuleCenterBoxInitView3-counting");
  Wait(2);  // The shell's reports before "4000" mean nothing.
  EXPECT_EQ(Top(), "CModuleCenterBoxInitView3");
  EXPECT_THAT(cloud().Requests("addCenterBox"), IsEmpty());

  UntilScreen(screen::CModuleMainIndex, 10);
  ASSERT_EQ(Shell("startEasyLink").size(), 1U);
  EXPECT_EQ(Shell("startEasyLink")[0].Text(0), kSsid);
  EXPECT_EQ(Shell("startEasyLink")[0].Text(1), kPassword);
  EXPECT_EQ(
      Sent("addCenterBox"),
      R"({"serialno":"abc123","layerId":"floor-1","deviceType":"01","ssid":"Home-2.4G","passwd":"open sesame"})");
  ASSERT_TRUE(hub());
  EXPECT_EQ(hub()->serialno, "abc123");
  EXPECT_FALSE(Shell("endEasyLink").empty());
}

// The add page's scan of a hub of the first generation takes the same road.
TEST_F(HubRoads, TheAddPagesScanOfAFirstGenerationHubTakesItsRoad) {
  ScanFirstHub();
  EXPECT_EQ(json::Text(SetupContext::o().Data(), "deviceType"), "01");
  EXPECT_EQ(SetupContext::o().layerId(), "floor-1");
}

TEST_F(HubRoads, ABoundFirstGenerationHubKeepsItsSerialOnANewNetwork) {
  // No label is scanned here: the floor's own hub supplies the serial, and the network goes out as
  // preserveWif instead of a new registration.
  SetupContext::o().SetLayer("studio-floor");
  SetupContext::o().SetData({{"deviceType", "01"}});
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_CENTERBOX_RESET});
  ConfirmWifi();
  Tap("submit");
  UntilScreen(screen::CModuleMainIndex, 10);
  EXPECT_EQ(Sent("preserveWif"),
            R"({"type":"1","serialno":"A4CF12003228","ssid":"Home-2.4G","passwd":"open sesame"})");
  EXPECT_THAT(cloud().Requests("addCenterBox"), IsEmpty());
}

TEST_F(HubRoads, AFirstGenerationHubThatIsRefusedOrDoesNotJoinEndsOnTheFailurePage) {
  Refuse("addCenterBox", "该主控已被绑定");
  ConfigureFirstGeneration();
  UntilScreen(screen::CModuleCenterBoxInitFailView, kLongWait);
  Shot("CModuleCenterBoxInitFailView-refused");
  EXPECT_EQ(Failure(), "该主控已被绑定");
  EXPECT_FALSE(hub());

  hardware().flaw = Flaw::Deaf;
  ConfigureFirstGeneration();
  // The refused run has already ended the shell once, so only a count above this one shows that
  // the second run ended it too.
  const std::size_t stopped = Shell("endEasyLink").size();
  UntilScreen(screen::CModuleCenterBoxInitFailView, kLongWait);
  EXPECT_GT(Shell("endEasyLink").size(), stopped) << "the shell's run ends with the set-up";
  EXPECT_EQ(Failure(), "主控没有连上网络（4004）");
  // Still the one request of the refused run: a hub that did not join is not registered.
  EXPECT_THAT(cloud().Requests("addCenterBox"), testing::SizeIs(1));

  hardware().flaw = Flaw::None;
  Sim("phone home-wifi Home-2.4G another");
  ConfigureFirstGeneration();
  EXPECT_EQ(Failure(), "主控没有连上网络（4004）");
  EXPECT_THAT(cloud().Requests("addCenterBox"), testing::SizeIs(1));
}

TEST_F(HubRoads, LeavingTheFirstGenerationPageStopsTheShell) {
  hardware().flaw = Flaw::Late;
  ConfigureFirstGeneration();
  Back();
  EXPECT_FALSE(Shell("endEasyLink").empty());
  // Long enough for the late hub to have joined, had the page still been waiting for it.
  Wait(kLongWait + 20);
  EXPECT_THAT(cloud().Requests("addCenterBox"), IsEmpty());
  EXPECT_EQ(Top(), "CModuleCenterBoxReset");
}

// The server never answers the first page's registration, and the user leaves and starts again with a hub
// that joins late. The time-out that ends the first request belongs to the page that was left: the second
// page waits for its own hub, and registers it.
TEST_F(HubRoads, ALateFailureOfAFirstGenerationPageThatWasLeftEndsNoLaterPage) {
  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "addCenterBox", .once = true});
  ConfigureFirstGeneration();
  // Leaving before the request is out would leave no time-out pending, and the test would prove
  // nothing.
  ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("addCenterBox").empty(); }, 10));
  Back();
  hardware().flaw = Flaw::Late;
  Tap("submit");
  UntilScreen(screen::CModuleCenterBoxInitView3);
  // Lets the first request's time-out pass while the second hub has yet to join.
  Wait(20);
  EXPECT_EQ(Top(), "CModuleCenterBoxInitView3");
  UntilScreen(screen::CModuleMainIndex, kLongWait + 20);
  // The final screen alone would not reveal a failure page that opened and closed on the way.
  EXPECT_THAT(log(),
              testing::Not(testing::Contains(testing::HasSubstr("进入模块 CModuleCenterBoxInitFailView"))));
  EXPECT_THAT(cloud().Requests("addCenterBox"), testing::SizeIs(2));
  EXPECT_TRUE(hub());
}

TEST_F(HubRoads, ACabledHubIsRegisteredWithoutANetwork) {
  Open(screen::CModuleCenterBoxInitTypeView, SetupType::TYPE_CENTERBOX_ADD);
  PassCabledHubPages();
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Delay, .route = "addCenterBox", .once = true, .seconds = 5});
  Scan(fmt::format("ID:{},TYPE:01", kWiredId));
  UntilScreen(screen::CModuleCenterBoxInitOnline4View);
  Until("text=正在配置中......20%", 5);  // While the server takes its time.
  Shot("CModuleCenterBoxInitOnline4View-waiting");
  UntilScreen(screen::CModuleMainIndex, 10);
  // Unlike the EasyLink registration, this one has no ssid or passwd.
  EXPECT_EQ(Sent("addCenterBox"),
            R"({"serialno":"0123456789abcdefghijklmn","layerId":"floor-1","deviceType":""})");
  ASSERT_TRUE(hub());
  EXPECT_EQ(hub()->serialno, "0123456789abcdefghijklmn");
}

TEST_F(HubRoads, TheCableRoadsBranchByTheirTypeCode) {
  Open(screen::CModuleCenterBoxInitTypeView, SetupType::TYPE_CENTERBOX_ADD);
  Tap("btnWifi");
  UntilScreen(screen::CModuleWifiInitView);
  Back();

  Tap("btnOnline");
  Tap("com_reset");
  UntilScreen(screen::CModuleCenterBoxResetOnlineView);
  EXPECT_EQ(TextOf("infoTitle"), "复位有线主控");
  // The same key on the same page leads on to the cabled set-up when adding, but to the main
  // screen when resetting, as below.
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleCenterBoxInitOnline2View");

  Open(screen::CModuleCenterBoxInitTypeView, SetupType::None);
  Tap("btnOnline");
  EXPECT_EQ(Top(), "CModuleCenterBoxInitTypeView");

  // A bound hub on its cable: the instructions are all, and nothing is sent.
  Open(screen::CModuleCenterBoxInitTypeView, SetupType::TYPE_CENTERBOX_RESET);
  Tap("btnOnline");
  UntilScreen(screen::CModuleCenterBoxResetOnlineView);
  Tap("submit");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_THAT(cloud().Requests("addCenterBox"), IsEmpty());
}

TEST_F(HubRoads, ARefusedCabledHubEndsOnTheFailurePage) {
  Refuse("addCenterBox", "该楼层已经绑定过主控");
  SetupContext::o().SetData({{"serialno", "abc"}});
  // The page registers the serial from the context as it opens, without a tap.
  Open(screen::CModuleCenterBoxInitOnline4View);
  EXPECT_EQ(Failure(), "该楼层已经绑定过主控");
  EXPECT_FALSE(hub());
}

TEST_F(HubRoads, TheWifiHubPromptScansForTheWifiRoad) {
  Open(screen::CModuleCenterBoxQrCodeView);
  Scan("ID:Rc1,TYPE:kvd-p050101");
  UntilScreen(screen::CModuleWifiInitView);
  // The label's type name is turned into the code the set-up uses: kvd-p050101 becomes 11.
  EXPECT_EQ(json::Text(SetupContext::o().Data(), "deviceType"), "11");
}

}  // namespace
}  // namespace domovane
