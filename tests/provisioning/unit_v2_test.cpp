/*
 * Takes a V2 unit through its whole exchange with the phone: the shell's link passes it the Wi-Fi
 * and the phone's address, it calls the phone's server and announces itself, the app registers it
 * with the cloud, and the app hands it its identity. Only after that does the cloud's
 * onTerminalRegistered push open the success page. Configure() leads up to the page that runs the
 * exchange, and Succeeds() or Failure() finishes on the home screen, so runs can follow one
 * another in a test. Flaws of the simulated hardware break the exchange at different stages.
 */
#include <fmt/core.h>

#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "platform/io/tcp.h"
#include "sim/phone/camera.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;
using testing::StartsWith;
using Flaw = sim::PairingMode::Flaw;

class UnitV2Setup : public SetupJourney {
 protected:
  void SetUp() override {
    hardware().kind = sim::PairingMode::Kind::Unit;
    SignIn();
  }

  // Up to the page that runs the exchange.
  void Configure(SetupType type, const char* floor, const char* room) {
    SetupContext::o().SetLayer(floor);
    SetupContext::o().SetHomeGrid(room);
    // Takes the place of a scan: R-77 comes back as the repairCode of addTerminalV2.
    SetupContext::o().SetData({{"repairCode", "R-77"}});
    Open(screen::CModuleWifiInitView, {.type = type});
    ConfirmWifi();
    // Adding has one more step page than a reset, hence the additional submit.
    if (type == SetupType::TYPE_TERMINALV2_ADD) {
      EXPECT_EQ(TextOf("topbar_title"), "添加单元");
      Tap("submit");
    }
    Tap("submit");
    UntilScreen(screen::CModuleTernimalV2InitView3);
  }

  void Succeeds() {
    UntilScreen(screen::CModuleTerminalV2InitSucessView, kLongWait);
    Tap("submit");
    EXPECT_EQ(Top(), "CModuleMainIndex");
  }

  std::string Failure() {
    UntilScreen(screen::CModuleTerminalV2InitFailView, kLongWait);
    const std::string reason = TextOf("error");
    // Checked while the failure page is still open, so the failure itself must have ended the
    // network traffic, not the leaving of the page.
    ExpectQuietNetwork();
    Tap("btn_ok");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    return reason;
  }

  static TerminalPtr unit(const char* room) { return CDataMainData::o().GetRoomByID(room)->terminal; }
};

// The whole road from the home screen: the room's add page scans the unit's code, and the Wi-Fi entry and
// the steps bring it in.
TEST_F(UnitV2Setup, TheAddPagesScanLeadsAllTheWay) {
  OpenAddPage("balcony");
  // The ID part becomes the repairCode of the request, here Xy.
  sim().Get<sim::PhoneCamera>().Show("ID:Xy,TYPE:kvd-q060101");
  Tap("codeButton");
  ConfirmWifi();
  EXPECT_EQ(TextOf("topbar_title"), "添加单元");
  Tap("submit");
  Tap("submit");
  UntilScreen(screen::CModuleTernimalV2InitView3);
  Succeeds();
  EXPECT_EQ(json::Text(cloud().LastRequest("addTerminalV2"), "homeGridId"), "balcony");
  EXPECT_EQ(json::Text(cloud().LastRequest("addTerminalV2"), "repairCode"), "Xy");
  ASSERT_TRUE(unit("balcony"));
}

TEST_F(UnitV2Setup, ANewUnitIsRegisteredHandedItsIdentityAndArrives) {
  // This flaw must not stop the exchange: the run is expected to succeed in spite of it.
  hardware().flaw = Flaw::Split;
  Configure(SetupType::TYPE_TERMINALV2_ADD, "floor-1", "kitchen");
  EXPECT_EQ(TextOf("initStatus"), "正在配置设备网络......");
  Shot("CModuleTernimalV2InitView3-joining");
  const std::vector<sim::ShellCall> link = phone().Calls("startElianLink");
  ASSERT_EQ(link.size(), 1U);
  EXPECT_EQ(link[0].Text(0), kSsid);
  EXPECT_EQ(link[0].Text(1), kPassword);
  // The unit has to call the phone back, so the link carries the phone's own address beside the
  // network's name and password.
  EXPECT_EQ(link[0].Text(2), PhoneAddress());

  Succeeds();
  const JsonObject sent = cloud().LastRequest("addTerminalV2");
  const std::string mac = json::Text(sent, "wifimac");
  // The Zigbee address is 00124b00 followed by the Wi-Fi address without its first four
  // characters: a4cf12003125 would give 00124b0012003125. Doubled braces are fmt's escape for
  // single ones.
  EXPECT_EQ(
      Sent("addTerminalV2"),
      fmt::format(R"({{"wifimac":"{}","zigbeemac":"00124b00{}","homeGridId":"kitchen","repairCode":"R-77",)"
                  R"("ssid":"Home-2.4G","passwd":"open sesame"}})",
                  mac, mac.substr(4)));
  ASSERT_TRUE(unit("kitchen"));
  // The key is read from the simulated cloud and the id from the app's cache, so the hand-over has
  // to agree with both. The floor already has a hub, hence isCenterBox is false.
  EXPECT_EQ(
      HandedOver(),
      fmt::format(R"({{"appid":"kvd-q060101","server":"127.0.0.1","serverback":"127.0.0.1",)"
                  R"("serverport":{},"serverbackport":{},"devicekey":"{}","deviceid":"{}",)"
                  R"("isCenterBox":false}})",
                  CApplicationConfig::o().WEZ_V2_PORT, CApplicationConfig::o().WEZ_V2_PORT,
                  json::Text(sim().homes().Unit(unit("kitchen")->_id), "deviceKey"), unit("kitchen")->_id));
  EXPECT_TRUE(unit("kitchen")->isOnline);
  EXPECT_FALSE(phone().Calls("endElianLink").empty());
}

TEST_F(UnitV2Setup, TheFirstUnitOfAFloorWithoutAHubBecomesItsHub) {
  // Taken before SignIn()'s data is used by the pages, which leaves floor-1 without a hub and
  // makes the new unit take that part.
  sim().homes().Take(sim::Level::Hub, "hub-1");
  Sim("phone location off");  // The shell gets the typed name then.
  // Configure() is not used here, because it would set a repair code and could not type the hidden
  // network name.
  SetupContext::o().SetLayer("floor-1");
  SetupContext::o().SetHomeGrid("kitchen");
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_TERMINALV2_ADD});
  Tap("text=手动输入");
  Type("wifi", kSsid);
  ConfirmWifi();
  Tap("submit");
  Tap("submit");
  Succeeds();
  EXPECT_EQ(json::Text(cloud().LastRequest("addTerminalV2"), "repairCode"), "") << "no code was scanned";
  EXPECT_EQ(hardware().handOver.at("isCenterBox"), true);
  EXPECT_TRUE(unit("kitchen")->isCenterBox);
  EXPECT_TRUE(CDataMainData::o().GetLayerByID("floor-1")->centerBox);
}

// A floor's hub is its unit that serves as one, whichever room the caller left behind.
TEST_F(UnitV2Setup, AResetReRegistersTheUnitThatItNames) {
  for (const auto& [type, room, expected] :
       {std::tuple(SetupType::TYPE_TERMINALV2_RESET, "cinema", "unit-cinema"),
        {SetupType::TYPE_CENTERBOXV2_RESET, "cinema", "unit-study"},
        {SetupType::TYPE_CENTERBOXV2_RESET, "", "unit-study"}}) {
    Configure(type, "floor-2", room);
    Succeeds();
    EXPECT_EQ(Sent("reRegisterTerminal"),
              fmt::format(R"({{"terminalId":"{}","ssid":"Home-2.4G","passwd":"open sesame"}})", expected));
    EXPECT_EQ(json::Text(hardware().handOver, "deviceid"), expected);
    // The last two cases expect the same unit-study, so an identity left from the round before
    // could pass for a new one.
    hardware().handOver.clear();
  }
  EXPECT_THAT(cloud().Requests("addTerminalV2"), IsEmpty());

  // No unit on floor-1 serves as its hub, so there is nothing to register again.
  Configure(SetupType::TYPE_CENTERBOXV2_RESET, "floor-1", "kitchen");
  EXPECT_EQ(Failure(), "没有找到要重新配置的单元");
}

TEST_F(UnitV2Setup, EachWayOfGoingWrongEndsOnTheFailurePageWithItsText) {
  AllowLog("The device link failed");
  // The text tells the stage that failed: joining the network, the talk with the phone, the check
  // of the unit's variant, or the arrival at the cloud after the hand-over.
  const struct {
    Flaw flaw;
    const char* variant;
    const char* text;
  } cases[] = {
      {Flaw::Deaf, "", "设备配置网络失败"}, {Flaw::Closed, "", "设备配置网络失败"},
      {Flaw::Mute, "", "设备配置网络失败"}, {Flaw::HangUp, "", "设备配置网络失败"},
      {Flaw::Garbage, "", "设备连接失败"},  {Flaw::Oversized, "", "设备连接失败"},
      {Flaw::NotJson, "", "设备连接失败"},  {Flaw::None, "kvd-p050101", "设备不合法"},
      {Flaw::Offline, "", "设备上线失败"},
  };
  for (const auto& [flaw, variant, text] : cases) {
    hardware().flaw = flaw;
    // Set in every round, empty or not; otherwise the Offline row would still run with kvd-p050101
    // from the row before it.
    hardware().variant = variant;
    Configure(SetupType::TYPE_TERMINALV2_ADD, "floor-1", "kitchen");
    EXPECT_EQ(Failure(), text) << static_cast<int>(flaw) << variant;
  }
}

TEST_F(UnitV2Setup, ARefusalShowsTheServersTextAndAStrayPushChangesNothing) {
  Refuse("addTerminalV2", "维修码错误");
  Configure(SetupType::TYPE_TERMINALV2_ADD, "floor-1", "kitchen");
  // A push before the unit has been told who it is counts for nothing.
  cloud().Push(sim().account(), "onTerminalRegistered", JsonObject{{"terminalId", "unit-study"}});
  AfterAction();
  EXPECT_EQ(Top(), "CModuleTernimalV2InitView3");
  // Failure() would tap the page away before the screenshot and return to the home screen.
  UntilScreen(screen::CModuleTerminalV2InitFailView, kLongWait);
  Shot("CModuleTerminalV2InitFailView-refused");
  EXPECT_EQ(TextOf("error"), "维修码错误");
}

// A unit that has its identity but is late to reach the cloud still ends on the success page.
TEST_F(UnitV2Setup, AUnitThatArrivesAfterTheWaitRanOutOpensTheSuccessPageOverTheFailure) {
  hardware().flaw = Flaw::Offline;
  Configure(SetupType::TYPE_TERMINALV2_ADD, "floor-1", "kitchen");
  UntilScreen(screen::CModuleTerminalV2InitFailView, kLongWait);
  EXPECT_EQ(TextOf("error"), "设备上线失败");
  // The push has to name this very unit, so its id is taken from what the app handed over.
  const std::string id = json::Text(hardware().handOver, "deviceid");
  ASSERT_FALSE(id.empty());
  cloud().Push(sim().account(), "onTerminalRegistered", JsonObject{{"terminalId", id}});
  UntilScreen(screen::CModuleTerminalV2InitSucessView);
  // A repeated push must not stack a second success page; the single submit below then reaches the
  // home screen.
  cloud().Push(sim().account(), "onTerminalRegistered", JsonObject{{"terminalId", id}});
  AfterAction();
  EXPECT_EQ(Top(), "CModuleTerminalV2InitSucessView") << "one arrival, one success page";
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The phone's server hears four callers at most.
TEST_F(UnitV2Setup, TheServerGivesUpAfterFourCallersWithoutAnAnnouncement) {
  // A deaf unit never calls, so it uses up none of the four places.
  hardware().flaw = Flaw::Deaf;
  Configure(SetupType::TYPE_TERMINALV2_ADD, "floor-1", "kitchen");
  for (int caller = 1; caller <= 4; ++caller) {
    // The socket lives for one round only, so the callers come one after another.
    io::TcpSocket stranger({PhoneAddress(), 5566}, {});
    Wait(0.5);
    ASSERT_TRUE(stranger.Send(std::string(20, 'x') + "\r\n")) << caller;
    Wait(0.5);
    // Compares two truths: the failure page must be absent after callers 1 to 3 and present after
    // the fourth.
    EXPECT_EQ(Top() == "CModuleTerminalV2InitFailView", caller == 4) << caller;
  }
  // A deaf unit's own failure reads 设备配置网络失败, so this other text shows that the callers ended the
  // run.
  EXPECT_EQ(TextOf("error"), "设备连接失败");
}

TEST_F(UnitV2Setup, LeavingStopsTheRunAndNoResultFollows) {
  Configure(SetupType::TYPE_TERMINALV2_ADD, "floor-1", "kitchen");
  Back();
  EXPECT_FALSE(phone().Calls("endElianLink").empty());
  // Long enough for a run that was still going to register the unit or open a result page.
  Wait(100);
  EXPECT_EQ(Top(), "CModuleTerminalV2InitView2");
  EXPECT_THAT(cloud().Requests("addTerminalV2"), IsEmpty());
}

}  // namespace
}  // namespace domovane
