/*
 * Binds a second-generation unit by its scanned repair code, sending an empty Wi-Fi name and
 * password, and then waits for the server's push, since the reply to the request does not end the
 * wait. The simulated hardware's flaw, set before a run starts, decides whether and when the unit
 * joins. Refusal, time-out and a late push are covered, as is registering a room's existing unit
 * again from its offline help. Failure() ends on the home screen, so that one test can make
 * several runs.
 */
#include "home/model/setup/setup_context.h"
#include "provisioning/model/wifi_init.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;
using Flaw = sim::PairingMode::Flaw;

// The first floor's hub is of the second generation, and its kitchen has no unit yet.
class ZigbeeUnitSetup : public SetupJourney {
 protected:
  void SetUp() override {
    hardware().kind = sim::PairingMode::Kind::Unit;
    SignIn();
  }

  std::string Failure() {
    UntilScreen(screen::CModuleTerminalInitFailView, kLongWait);
    const std::string reason = TextOf("error");
    Tap("btn_ok");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    return reason;
  }

  // Looks the unit up in the app's cache at the time of the call. The room must exist there; the
  // result is null while it has no unit.
  static TerminalPtr unit(const char* room) { return CDataMainData::o().GetRoomByID(room)->terminal; }
};

TEST_F(ZigbeeUnitSetup, ANewUnitIsBoundAndAwaitedUntilTheServerSaysItHasJoined) {
  Open(screen::CModuleTerminalSVInitView1);
  const auto place = Find("text:把单元放在房间中央");
  ASSERT_TRUE(place);
  EXPECT_LT(place->rect.height, 60) << "one line, with no character left alone on a second";
  Back();
  ScanZigbeeUnit();
  UntilScreen(screen::CModuleTerminalSVInitView3);
  Until("text=正在配置中......10%", 2.5);
  Shot("CModuleTerminalSVInitView3-counting");
  EXPECT_EQ(
      Sent("addTerminal"),
      R"({"serialno":"","repairCode":"Ab1","deviceType":"12","homeGridId":"kitchen","type":"01","ssid":"","passwd":""})");
  Wait(3);
  EXPECT_FALSE(cloud().Requests("addTerminal").empty());
  EXPECT_EQ(Top(), "CModuleTerminalSVInitView3") << "the reply alone does not end the wait";
  UntilScreen(screen::CModuleTerminalSVInitSucessView, 10);
  Tap("submit");
  ASSERT_TRUE(unit("kitchen"));
  EXPECT_TRUE(unit("kitchen")->isOnline);
  // A time-out still running after the push would open the failure page during this wait.
  Wait(kLongWait);
  EXPECT_EQ(Top(), "CModuleMainIndex") << "the push ended the time-out";
}

TEST_F(ZigbeeUnitSetup, ARefusalOrNoPushEndsOnTheFailurePageAndALatePushStillCounts) {
  // The refusal must be spent on the first scan, as the second expects the time-out's text.
  Refuse("addTerminal", "维修码错误");
  ScanZigbeeUnit();
  EXPECT_EQ(Failure(), "维修码错误");

  hardware().flaw = Flaw::Late;
  ScanZigbeeUnit();
  // Failure() would tap this page away, and it has to stay open for the late push to open the
  // success page over it.
  UntilScreen(screen::CModuleTerminalInitFailView, 62);
  EXPECT_EQ(TextOf("error"), "单元没有连上网络");
  // A Zigbee unit has no Wi-Fi password to check: the page names its floor's hub.
  EXPECT_TRUE(Find("text=本层的主控在线"));
  EXPECT_FALSE(Find("text=Wi-Fi 是 2.4GHz 网络，密码输入正确"));
  Shot("CModuleTerminalInitFailView-zigbee");
  UntilScreen(screen::CModuleTerminalSVInitSucessView, 20);
}

// The offline help knows its unit, and registering it again waits as long as the user does.
TEST_F(ZigbeeUnitSetup, TheOfflineHelpRegistersTheRoomsUnitAgain) {
  Sim("device offline unit-living");
  // Without a stored network, the empty name checked further down would prove nothing.
  CDataWifiInit::o().SetNetwork("Earlier", "secret");
  hardware().flaw = Flaw::Deaf;
  OpenRoom("living");
  Tap("com_terminal_offline");
  UntilScreen(screen::CModuleTerminalSVOfflineHelpView);
  Tap("btn_ok");
  UntilScreen(screen::CModuleTerminalSVResetView);
  EXPECT_EQ(Sent("reRegisterTerminal"), R"({"terminalId":"unit-living"})");
  Wait(kLongWait);
  EXPECT_EQ(TextOf("initStatus"), "正在配置中......90%");
  Shot("CModuleTerminalSVResetView-waiting");

  // The reset page lies over the help page, so Back and btn_ok start a second registration, now
  // with a unit that joins.
  hardware().flaw = Flaw::None;
  Back();
  Tap("btn_ok");
  UntilScreen(screen::CModuleTerminalSVInitSucessView, 12);
  EXPECT_TRUE(unit("living")->isOnline);
  Tap("submit");
  EXPECT_EQ(CDataWifiInit::o().username(), "") << "leaving the help forgot the earlier network";

  Refuse("reRegisterTerminal", "单元不存在");
  Open(screen::CModuleTerminalSVResetView, "unit-living");
  UntilScreen(screen::CModuleTerminalInitFailView, kLongWait);
  EXPECT_TRUE(Find("text=本层的主控在线")) << "registering again is the Zigbee road too";
  EXPECT_EQ(Failure(), "单元不存在");
  Open(screen::CModuleTerminalSVResetView, "");
  EXPECT_EQ(Failure(), "没有找到要重新配置的单元");
}

}  // namespace
}  // namespace domovane
