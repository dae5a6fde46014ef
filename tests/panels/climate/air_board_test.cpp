/*
 * Checks the list of mode names, then the air conditioner panel with two devices that are spoken
 * to differently. One receives its whole state with each press, the other a single property or a
 * temperature step. Presses build on one another, so each expected message depends on those before
 * it.
 */
#include "home/model/records/air_modes.h"
#include "navigation/panels.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

TEST(AirModeNames, AreTheFiveModesInOrder) {
  EXPECT_THAT(AirModeNames::modeStrList, testing::ElementsAre("自动", "制冷", "制热", "通风", "除湿"));
  EXPECT_EQ(AirModeNames::NameOf(3), "通风");
  for (const int odd : {-1, 5, 99}) EXPECT_EQ(AirModeNames::NameOf(odd), "自动");
}

class AirBoard : public RemoteJourney {
 protected:
  // The panel is given a shallow copy, so its device record is a separate object from the cached
  // one.
  void OpenBoard(const std::string& deviceId) {
    SignIn();
    GoHome();
    Open(screen::CModuleAir, {.data = Cached(deviceId)->ShallowCopy(), .type = PanelMode::Control});
  }
};

TEST_F(AirBoard, EachKeySendsTheWholeStateAndTheRingTakesTheMode) {
  OpenBoard("living-ac");
  EXPECT_EQ(TextOf("modeText"), "制冷模式");
  EXPECT_EQ(Page("ratio"), "low");
  EXPECT_FALSE(Shows("n128"));
  Wait(1.2);
  EXPECT_EQ(TextOf("temperatureText"), "26");
  Shot("CModuleAir");

  EXPECT_EQ(Press("modeButton"), "temperature=26 wind=2 mode=2 status=1");
  EXPECT_EQ(Press("modeButton"), "temperature=26 wind=2 mode=3 status=1");
  EXPECT_EQ(Press("modeButton"), "temperature=26 wind=2 mode=4 status=1");
  EXPECT_EQ(TextOf("modeText"), "除湿模式");
  EXPECT_EQ(Page("ratio"), "quality");
  // Wind wraps after 3 to 0, which reads as automatic. Switching off and on again then keeps both
  // wind 0 and mode 4.
  EXPECT_EQ(Press("windButton"), "temperature=26 wind=3 mode=4 status=1");
  EXPECT_EQ(Press("windButton"), "temperature=26 wind=0 mode=4 status=1");
  EXPECT_EQ(TextOf("windText"), "自动");
  EXPECT_EQ(Press("closeButton"), "temperature=26 wind=0 mode=4 status=0");
  EXPECT_EQ(Page("power"), "off");
  Shot("CModuleAir-off");
  EXPECT_EQ(Press("openButton"), "temperature=26 wind=0 mode=4 status=1");
}

TEST_F(AirBoard, TheTemperatureKeysRepeatWhileHeldAndStopAtTheEnds) {
  OpenBoard("study-ac");  // Single keys.
  EXPECT_TRUE(Shows("n128"));
  EXPECT_EQ(Press("plusButton"), "temperature inc 1");
  EXPECT_EQ(TextOf("temperatureText"), "23");

  cloud().ForgetRequests();
  Hold("plusButton", 0.55);
  Wait(0.4);
  // At the touch, after three periods, then once a period: 0, 0.3, 0.4, 0.5.
  EXPECT_EQ(Sent(), "temperature inc 1; temperature inc 1; temperature inc 1; temperature inc 1");
  // The single press above left 23, and the four repeats of one degree make 27.
  EXPECT_EQ(Cached("study-ac")->GetPropertyInt("temperature"), 27);

  // At 30 the plus key sends nothing, and at 16 neither does the minus key.
  Sim("device set study-ac temperature 30");
  Wait(1.2);
  EXPECT_EQ(Press("plusButton"), "");
  Sim("device set study-ac temperature 16");
  Wait(1.2);
  EXPECT_EQ(Press("minusButton"), "");
  EXPECT_EQ(Press("modeButton"), "mode=3");
  // A reading outside the steps shows as automatic, and the next press goes on from there.
  Sim("device set study-ac mode -3");
  Sim("device set study-ac wind -1");
  Wait(1.2);
  EXPECT_EQ(TextOf("modeText"), "自动模式");
  // The reading of -3 counts as 0, so the press sends 1 and not -2.
  EXPECT_EQ(Press("modeButton"), "mode=1");
  EXPECT_EQ(Press("windButton"), "wind=1");

  Tap("n128");
  EXPECT_EQ(Page(), "extra");
  Tap("back");
  EXPECT_EQ(Page(), "main");
}

}  // namespace
}  // namespace domovane
