/*
 * Drives light panels with taps and simulated device reports, and checks which commands leave and
 * what the screen then shows. Sent() clears the recorded commands when it returns them, so a check
 * covers just the steps since the call before. The expected text keeps JSON types apart: status=0
 * is a number, status="0" a string.
 */
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LightPanels = PanelJourney;

TEST_F(LightPanels, SwitchAndFollowTheDevice) {
  SignIn();
  const std::pair<std::string, std::string> kPanels[] = {{"ceiling-light", "CModuleLight"},
                                                         {"bedside-lamp", "CModuleLightIR"},
                                                         {"aquarium-pump", "CModuleCustomControl"}};
  for (const auto& [id, screen] : kPanels) {
    SCOPED_TRACE(id);
    OpenDevice(id);
    ASSERT_EQ(Top(), screen);
    EXPECT_EQ(TextOf("topbar_title"), Cached(id)->e_name);
    Tap("switchButton");
    EXPECT_THAT(Sent(), ElementsAre("status=0"));
    Until("text:已关");
    Shot(screen + "-off");

    Wait(1);
    Sim("device set " + id + " status 1");
    Until("text:已开");
    // Here 2 does not count as on: the tap that follows sends status=1, not 0.
    Sim("device set " + id + " status 2");
    Tap("switchButton");
    EXPECT_THAT(Sent(), ElementsAre("status=1"));
    Tap("back");
  }
}

// A refused switch says why and keeps the state that the tap showed, until the device reports its own.
TEST_F(LightPanels, ARefusedSwitchSaysWhyAndKeepsItsStateUntilTheDeviceReports) {
  SignIn();
  for (const char* id : {"ceiling-light", "bedside-lamp", "aquarium-pump"}) {
    SCOPED_TRACE(id);
    OpenDevice(id);
    // The fault is spent on one request, so the loop adds a new one for each device.
    cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "remoteControll", .once = true});
    Tap("switchButton");
    Until("text=服务器繁忙，请稍后再试");
    Wait(2);
    EXPECT_TRUE(Shows("text:已关"));
    Sim(fmt::format("device set {} status 1", id));
    Until("text:已开");
    Tap("back");
  }
}

TEST_F(LightPanels, TheInfraredLightHasAPageOfExtraKeys) {
  SignIn();
  OpenDevice("bedside-lamp");
  Tap("extraButton");
  Tap("text=夜灯");
  Shot("CModuleLightIR-extra");
  EXPECT_THAT(Sent(), ElementsAre(R"(extKey="night")"));
  // The first back leaves the page of extra keys, the second the panel itself.
  Tap("back");
  EXPECT_TRUE(Shows("switchButton"));
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(LightPanels, SlidersSendOnReleaseAndOnlyAChange) {
  SignIn();
  OpenDevice("study-strip");
  Tap("switchButton");
  Tap("brightness");
  Tap("colorTemp");
  EXPECT_THAT(Sent(), ElementsAre("status=1", "level=127", "colorTemperature=261"));
  Shot("CModuleColorLightView-on");
  Drag("colorTemp/grip", -340, 0);
  // The first drag already brings the value to 370; pulling further the same way changes nothing
  // and adds no command.
  Drag("colorTemp/grip", -30, 0);
  EXPECT_THAT(Sent(), ElementsAre("colorTemperature=370"));

  OpenDevice("study-dimmer");
  EXPECT_EQ(PageOf("mediumLightingCom"), "on");
  Tap("breathLightingCom");
  EXPECT_EQ(PageOf("breathLightingCom"), "on");
  // Moving the level from 255 to 50 turns the breath key off without a tap on it.
  Tap("brightness");
  EXPECT_EQ(PageOf("breathLightingCom"), "off");
  Tap("switchCom");
  EXPECT_EQ(PageOf("switchCom"), "off");
  EXPECT_THAT(Sent(), ElementsAre("level=255", "level=50", R"(status="0")"));
  // The same tap sent level=50 before; now that the switch is off it sends nothing.
  Tap("brightness");
  EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
}  // namespace domovane
