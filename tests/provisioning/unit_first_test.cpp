#include "home/model/setup/setup_context.h"
#include "sim/phone/camera.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;
using Flaw = sim::PairingMode::Flaw;

// The studio's floor has a hub of the first generation, and its lounge has no unit yet.
class FirstUnitSetup : public SetupJourney {
 protected:
  void SetUp() override {
    hardware().kind = sim::PairingMode::Kind::Unit;
    sim().homes().Hub("hub-studio")["deviceType"] = "01";
    sim().homes().Hub("hub-studio")["ssid"] = kSsid;  // A unit must use its hub's network.
    sim().homes().Unit("unit-reception")["deviceType"] = "02";
    sim().homes().Take(sim::Level::Unit, "unit-lounge");
    SignIn();
    SetupContext::o().SetLayer("studio-floor");
    SetupContext::o().SetHomeGrid("lounge");
  }

  void Configure(const char* title) {
    ConfirmWifi();
    EXPECT_EQ(TextOf("topbar_title"), title);
    Tap("submit");
    Tap("submit");
    UntilScreen(screen::CModuleTerminalInitView3);
  }

  // From the scan that the lounge's unit button starts.
  void Add() {
    sim().Get<sim::PhoneCamera>().Show("ID:ABC123,TYPE:02");
    OpenRoom("lounge");
    Tap("com_add_terminal");
    Configure("添加单元");
  }

  void Reset() {
    SetupContext::o().SetHomeGrid("reception");
    Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_TERMINAL_RESET});
    Configure("配置WI-FI");
  }

  std::string Failure() {
    UntilScreen(screen::CModuleTerminalInitFailView, kLongWait + 20);
    const std::string reason = TextOf("error");
    Tap("btn_ok");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    return reason;
  }

  static TerminalPtr unit(const char* room) { return CDataMainData::o().GetRoomByID(room)->terminal; }
};

TEST_F(FirstUnitSetup, ANewUnitJoinsThroughTheShellAndIsBoundToTheRoom) {
  Add();
  Until("text=正在配置中......10%", 2.5);
  Shot("CModuleTerminalInitView3-counting");
  EXPECT_THAT(cloud().Requests("addTerminal"), IsEmpty()) << "the shell's first report means nothing";
  UntilScreen(screen::CModuleTerminalInitSucessView, 10);
  EXPECT_EQ(phone().Calls("startEasyLink").at(0).Text(0), kSsid);
  EXPECT_EQ(Sent("addTerminal"),
            R"({"serialno":"abc123","repairCode":"","deviceType":"02","homeGridId":"lounge","type":"01",)"
            R"("ssid":"Home-2.4G","passwd":"open sesame"})");
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  ASSERT_TRUE(unit("lounge"));
  EXPECT_TRUE(WaitFor([] { return unit("lounge")->isOnline; }));
  Wait(kLongWait);
  EXPECT_EQ(Top(), "CModuleMainIndex") << "the time-out ended with the success";
}

// The stand-alone prompt page, which nothing leads to, opens the same scan.
TEST_F(FirstUnitSetup, ThePromptPageScansTheUnitToo) {
  Open(screen::CModuleTerminalQrCodeView);
  sim().Get<sim::PhoneCamera>().Show("ID:ABC123,TYPE:02");
  Tap("submit");
  Configure("添加单元");
  EXPECT_EQ(json::Text(SetupContext::o().Data(), "deviceType"), "02");
}

TEST_F(FirstUnitSetup, ABoundUnitKeepsItsSerialOnANewNetwork) {
  Reset();
  UntilScreen(screen::CModuleTerminalInitSucessView, 10);
  EXPECT_EQ(Sent("preserveWif"),
            R"({"type":"2","serialno":"A4CF1200324D","ssid":"Home-2.4G","passwd":"open sesame"})");
  EXPECT_THAT(cloud().Requests("addTerminal"), IsEmpty());
}

TEST_F(FirstUnitSetup, AUnitThatDoesNotJoinIsRefusedOrIsNeverConfirmedEndsOnTheFailurePage) {
  hardware().flaw = Flaw::Deaf;
  Add();
  UntilScreen(screen::CModuleTerminalInitFailView, kLongWait + 20);
  EXPECT_TRUE(Find("text=Wi-Fi 是 2.4GHz 网络，密码输入正确"));
  EXPECT_FALSE(Find("text=本层的主控在线"));
  Shot("CModuleTerminalInitFailView-wifi");
  EXPECT_EQ(Failure(), "单元没有连上网络（4004）");

  hardware().flaw = Flaw::None;
  Refuse("addTerminal", "该单元已被绑定");
  Add();
  EXPECT_EQ(Failure(), "该单元已被绑定");

  // A refused new network is only a toast; the page's own time-out ends the wait.
  Refuse("preserveWif", "设备不存在");
  Reset();
  Until("text=设备不存在", 10);
  EXPECT_EQ(Failure(), "单元没有连上网络");
}

TEST_F(FirstUnitSetup, LeavingStopsTheShell) {
  hardware().flaw = Flaw::Late;
  Add();
  Back();
  EXPECT_FALSE(phone().Calls("endEasyLink").empty());
  Wait(kLongWait);
  EXPECT_THAT(cloud().Requests("addTerminal"), IsEmpty());
  EXPECT_EQ(Top(), "CModuleTerminalInitView2");
}

// The server never answers the first page's binding, and the user leaves and starts again with a unit that
// joins late. The time-out that ends the first request is no failure of the second page, which waits on.
TEST_F(FirstUnitSetup, ALateFailureOfAPageThatWasLeftEndsNoLaterPage) {
  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "addTerminal", .once = true});
  Add();
  ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("addTerminal").empty(); }, 10));
  Back();
  hardware().flaw = Flaw::Late;
  Tap("submit");
  UntilScreen(screen::CModuleTerminalInitView3);
  Wait(20);
  EXPECT_EQ(Top(), "CModuleTerminalInitView3");
  EXPECT_THAT(log(),
              testing::Not(testing::Contains(testing::HasSubstr("进入模块 CModuleTerminalInitFailView"))));
}

// The shell goes on beneath the failure page of the time-out, and a join that it reports then still counts.
TEST_F(FirstUnitSetup, ALateJoinStillOpensTheSuccessPageOverTheFailure) {
  hardware().flaw = Flaw::Late;
  Add();
  UntilScreen(screen::CModuleTerminalInitFailView, kLongWait + 5);
  EXPECT_EQ(TextOf("error"), "单元没有连上网络");
  EXPECT_THAT(cloud().Requests("addTerminal"), IsEmpty());
  UntilScreen(screen::CModuleTerminalInitSucessView, 20);
  EXPECT_TRUE(unit("lounge"));
}

}  // namespace
}  // namespace domovane
