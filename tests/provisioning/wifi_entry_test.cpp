#include "account/model/auth.h"
#include "framework/scene/scene_module.h"
#include "home/model/setup/setup_context.h"
#include "navigation/provisioning.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

class WifiEntry : public SetupJourney {
 protected:
  void Enter(SetupType type) {
    SetupContext::o().SetLayer("floor-1");
    SetupContext::o().SetHomeGrid("kitchen");
    Open(screen::CModuleWifiInitView, {.type = type});
  }

  // The user changes something in the phone's settings and comes back.
  void ReturnAfter(std::string_view command) {
    Sim(command);
    Broadcast("KActivate");
    AfterAction();
  }

  static ui::Component& page() { return *Screens::View(screen::CModuleWifiInitView); }
  static std::string state() { return page().controller("c1").page(); }
  static bool canGoOn() { return page().Child("submit").enabled(); }
};

TEST_F(WifiEntry, ChecksThePasswordAndRemembersItForTheFloorAndNetwork) {
  SignIn();
  Enter(SetupType::TYPE_CENTERBOX_ADD);
  EXPECT_EQ(TextOf("wifi"), kSsid);
  ConfirmWifi("密码123");
  Until("text:Wi-Fi密码不能包含中文");
  Tap("btnPwd");
  ConfirmWifi();
  EXPECT_EQ(Top(), "CModuleCenterBoxInitView1");
  EXPECT_EQ(CDataAuth::o().getWifiPassWord("floor-1Home-2.4G"), kPassword);

  Back();
  Tap("back_btn");
  Enter(SetupType::TYPE_CENTERBOX_RESET);
  EXPECT_EQ(page().text("password"), kPassword);
  Type("password", "retyped");
  ReturnAfter("phone wifi Home-2.4G");
  EXPECT_EQ(page().text("password"), "retyped");

  Back();
  Enter(SetupType::TYPE_EZODEVICE_ADD);
  EXPECT_EQ(page().text("password"), "");
  ConfirmWifi("floorless");
  EXPECT_EQ(Top(), "CModuleWifiInitView");
  EXPECT_EQ(CDataAuth::o().getWifiPassWord(kSsid), "floorless");
}

TEST_F(WifiEntry, FollowsThePhonesNetwork) {
  SignIn();
  Enter(SetupType::TYPE_CENTERBOX_ADD);
  const std::pair<std::string, std::string> bands[] = {
      {"4900", "normal"}, {"4901", "is5Gandroid"}, {"5900", "normal"}, {"5899", "is5Gandroid"}};
  for (const auto& [megahertz, expected] : bands) {
    ReturnAfter("phone home-wifi Home-5G secret " + megahertz);
    EXPECT_EQ(state(), expected) << megahertz;
    EXPECT_TRUE(canGoOn());
  }
  Shot("CModuleWifiInitView-5g");
  ReturnAfter("phone wifi");
  EXPECT_EQ(state(), "noWifiandroid");
  EXPECT_FALSE(canGoOn());
  Shot("CModuleWifiInitView-no-wifi");
}

TEST_F(WifiEntry, AHiddenNameCanBeRevealedOrTyped) {
  SignIn();
  Sim("phone location off");
  Enter(SetupType::TYPE_CENTERBOX_ADD);
  EXPECT_EQ(state(), "noLocation");
  Shot("CModuleWifiInitView-no-location");
  Tap("text=去开启");
  ReturnAfter("phone calls");
  EXPECT_EQ(TextOf("wifi"), kSsid);

  ReturnAfter("phone location off");
  Tap("text=手动输入");
  EXPECT_FALSE(canGoOn());
  Type("wifi", "Typed");
  ReturnAfter("phone location off");
  EXPECT_EQ(state(), "normal");
  ConfirmWifi();
  EXPECT_EQ(CDataAuth::o().getWifiPassWord("floor-1Typed"), kPassword);
}

TEST_F(WifiEntry, AFirstGenerationUnitMustJoinItsHubsNetwork) {
  SignIn();
  Sim("phone wifi Guest");
  Enter(SetupType::TYPE_TERMINAL_ADD);
  EXPECT_EQ(Sent("getCenterBoxOrTerminal"), R"({"type":"1","serialno":"A4CF12003125"})");
  EXPECT_EQ(TextOf("wifi_error"), "Wi-Fi必须和主控终端一致！");
  EXPECT_FALSE(canGoOn());
  Shot("CModuleWifiInitView-other-network");

  Tap("wifi_error");  // The simulated user joins the home network.
  ReturnAfter("phone calls");
  EXPECT_FALSE(Shows("wifi_error"));
  EXPECT_TRUE(canGoOn());

  // No network is named by nothing: a hub whose network the server does not know holds nobody back.
  cloud().Override("getCenterBoxOrTerminal", R"({"code": 200, "data": {"ssid": ""}})"_json);
  ReturnAfter("phone wifi Guest");
  EXPECT_FALSE(Shows("wifi_error"));
  EXPECT_TRUE(canGoOn());
}

// A hardware's page asks the server for the network that it keeps, and the Wi-Fi entry above it asks for the
// floor's hub: each name is for the page that asked. A hub's slow answer, come after the user went on to put
// the hub on another network, holds nothing back there; and the hub's network that a unit's Wi-Fi entry asks
// for is not shown as the unit's on its page below.
TEST_F(WifiEntry, ANetworkNameIsForThePageThatAskedForIt) {
  sim().homes().Hub("hub-1")["deviceType"] = "01";
  sim().homes().Hub("hub-1")["ssid"] = "Old-Router";
  sim().homes().Unit("unit-living")["deviceType"] = "02";
  sim().homes().Unit("unit-living")["ssid"] = "Living-Router";
  SignIn();
  Open(screen::CModuleCenterBoxTerminalView);

  DelayOnce("getCenterBoxOrTerminal", 8);
  TapRow("tableview", 1);
  UntilScreen(screen::CModuleCenterBoxPropertyView);
  Wait(6);
  Tap("btn_reset");
  Tap("btn_ok");
  UntilScreen(screen::CModuleWifiInitView);
  Wait(4);
  EXPECT_FALSE(Shows("wifi_error"));
  EXPECT_TRUE(canGoOn());
  Back();
  Back();
  EXPECT_EQ(TextOf("text_wifi"), "Old-Router") << "the hub's page has its answer";
  Back();

  TapRow("tableview", 2);
  EXPECT_TRUE(WaitFor([] { return TextOf("text_wifi") == "Living-Router"; }));
  Tap("btn_reset");
  Tap("btn_ok");
  UntilScreen(screen::CModuleWifiInitView);
  EXPECT_TRUE(WaitFor([] { return Shows("wifi_error"); })) << "the unit must join its hub's network";
  Back();
  Back();
  EXPECT_EQ(Top(), "CModuleCenterBoxPropertyView");
  EXPECT_EQ(TextOf("text_wifi"), "Living-Router");
}

}  // namespace
}  // namespace domovane
