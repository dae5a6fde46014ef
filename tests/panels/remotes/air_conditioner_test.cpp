/*
 * These tests cover stepping through the modes, wind speeds and temperatures of an air
 * conditioner, first on hand-made tables and then through the panel itself. The first three call
 * AirRanges directly. The others sign in, open a device or a trial, press keys and compare two
 * things: the text of the command that went out and what the panel shows. Simulated device
 * commands set the state that the panel starts from, and delayed answers let the ranges of one
 * panel arrive when another is open.
 */
#include <climits>

#include "panels/climate/air_ranges.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

// Builds ranges from one answer. An entry holds the mode's number as text, then its temperatures,
// then its wind speeds, so {"0", {}, {1, 3}} is mode 0 with two speeds and no temperatures.
AirRanges Ranges(const std::string& type, std::vector<DModelKKTemprature> modes) {
  AirRanges ranges;
  ranges.Take({type, std::move(modes)});
  return ranges;
}

TEST(AirRanges, TheModeKeyStepsThroughTheListedModesOrElseAll) {
  // With modes 1 and 4 listed, the key skips 2 and 3, and from 4 it wraps to 1. A list of one mode
  // steps to itself.
  EXPECT_EQ(Ranges("2", {{"1"}, {"4"}}).NextListedMode(1), 4);
  EXPECT_EQ(Ranges("1", {{"1"}, {"4"}}).NextListedMode(4), 1);
  EXPECT_EQ(Ranges("2", {{"2"}}).NextListedMode(2), 2);
  // An empty list falls back to the modes 0 to 4, so 4 wraps to 0.
  EXPECT_EQ(Ranges("1", {}).NextListedMode(4), 0);
  // None of these entries is a number from 0 to 4, so the list counts as empty and 1 steps to 2 as
  // if nothing were listed.
  EXPECT_EQ(Ranges("2", {{"cool"}, {"7"}, {"-1"}}).NextListedMode(1), 2);
  // A reported mode can be any integer. INT_MAX is here because adding one to it would overflow;
  // the result must still lie within 0 to 4.
  for (const int mode : {INT_MIN, -1, 5, INT_MAX})
    EXPECT_THAT(AirRanges().NextListedMode(mode), testing::AllOf(testing::Ge(0), testing::Le(4)));
}

TEST(AirRanges, TheWindKeyStepsByOneUpToTheLastSpeed) {
  // Mode 0 lists speeds 1 and 3, yet 1 steps to 2: the list gives the ends of the run, not its
  // members. Past the end the key goes back to 1, also from a speed far beyond it. Mode 1 lists no
  // speeds and runs from 0 to 3, then back to 0.
  const AirRanges ranges = Ranges("2", {{"0", {}, {1, 3}}, {"1", {}, {}}});
  EXPECT_EQ(ranges.NextWind(0, 1), 2);
  EXPECT_EQ(ranges.NextWind(0, 3), 1);
  EXPECT_EQ(ranges.NextWind(0, INT_MAX), 1);
  EXPECT_EQ(ranges.NextWind(1, 2), 3);
  EXPECT_EQ(ranges.NextWind(1, 3), 0);
}

TEST(AirRanges, TemperaturesNeedMoreThanTwoEntries) {
  // Mode 0 has two entries, which do not count as a list, so stepping falls back to limits that
  // stop at 30. Mode 1 has three, so its own ends hold, and a step past 18 or 20 gives no value at
  // all.
  const std::vector<DModelKKTemprature> modes = {{"0", {16, 30}}, {"1", {18, 19, 20}}};
  const AirRanges ranges = Ranges("2", modes);
  EXPECT_FALSE(ranges.HasTemperature(0));
  EXPECT_EQ(ranges.Warmer(0, 30), 30);
  EXPECT_EQ(ranges.Warmer(1, 19), 20);
  EXPECT_EQ(ranges.Warmer(1, 20), std::nullopt);
  EXPECT_EQ(ranges.Cooler(1, 18), std::nullopt);
  // A mode that the table lacks still steps by one degree.
  EXPECT_EQ(ranges.Cooler(9, 17), 16);
  // The same table under type "1" does not bound the temperature: 29 goes to 30 although mode 1
  // lists nothing above 20.
  EXPECT_EQ(Ranges("1", modes).Warmer(1, 29), 30);
}

using AirConditioner = RemoteJourney;

TEST_F(AirConditioner, EachKeySendsTheWholeState) {
  SignIn();
  OpenDevice("living-ac");
  EXPECT_EQ(cloud().LastRequest("getKuKongExtraData"), R"({"typeCode": "10101"})"_json);
  EXPECT_EQ(TextOf("windtext"), "中风");

  // One key changes one value, but the other three go out with it, so a value lost between presses
  // would show in the next line's text.
  EXPECT_EQ(Press("plusButton"), "temperature=27 wind=2 mode=1 status=1");
  EXPECT_EQ(TextOf("temperatureText"), "27");
  EXPECT_EQ(Press("windButton"), "temperature=27 wind=3 mode=1 status=1");
  EXPECT_EQ(Press("modeButton"), "temperature=27 wind=3 mode=2 status=1");
  EXPECT_EQ(Page("c2"), "heat");
  // This step reaches mode 3, which has no temperature to show. The panel puts dashes in its place
  // but keeps the 27, as the next command and the return to a mode with temperatures show.
  Tap("modeButton");
  Wait(0.4);
  EXPECT_EQ(TextOf("temperatureText"), "--");
  Shot("CModuleAirCondition-fan");
  // The minus key has nothing to lower here, yet it still sends the state, with the temperature
  // unchanged.
  EXPECT_EQ(Press("minusButton"), "temperature=27 wind=3 mode=3 status=1");
  Press("modeButton");

  EXPECT_EQ(Press("switchButton"), "temperature=27 wind=3 mode=4 status=0");
  EXPECT_EQ(Page("switchController"), "off");
  Shot("CModuleAirCondition-off");

  Tap("openButton");
  EXPECT_EQ(Page("switchController"), "on");
  EXPECT_EQ(TextOf("temperatureText"), "27");
  EXPECT_NEAR(Part("n169").As<ui::Arc>().fill(), 0.85, 0.001);

  Wait(1);
  // At 30 there is no warmer step, so the plus key sends nothing at all.
  Sim("device set living-ac temperature 30");
  EXPECT_EQ(Press("plusButton"), "");

  Tap("extraButton");
  EXPECT_EQ(Page("switchController"), "extra");
  // Back from the extra keys returns to the panel's main page instead of leaving the panel.
  Tap("back");
  EXPECT_EQ(Page("switchController"), "on");
  Tap("extraButton");
  EXPECT_EQ(Press("text=节能"), R"(extKey="eco")");
}

TEST_F(AirConditioner, ModelsDifferInWhatTheySendAndAsk) {
  SignIn();
  OpenDevice("study-ac");
  // This model is told the step and not the result, so the panel has to count the new temperature
  // itself to show 23.
  EXPECT_EQ(Press("plusButton"), "temperature inc 1");
  EXPECT_EQ(TextOf("temperatureText"), "23");
  EXPECT_EQ(Press("minusButton"), "temperature dec 1");
  EXPECT_EQ(Press("modeButton"), "mode=3");
  EXPECT_EQ(Press("switchButton"), R"(status="0")");

  OpenDevice("reception-ac");
  EXPECT_EQ(json::Text(cloud().LastRequest("getKuKongExtraData"), "typeCode"), "aircondition_ducted");

  const JsonObject added = Sim(
      R"(device add reception '{"e_type": "aircondition", "e_model": "aircondition_zhonghong", "isInit": true, "isOnline": true}')");
  // Clears what the panels opened above asked for, so that the empty list at the end speaks for
  // the added unit alone.
  cloud().ForgetRequests();
  OpenDevice(json::Text(added, "id"));
  EXPECT_EQ(Top(), "CModuleAirCondition");
  EXPECT_THAT(cloud().Requests("getKuKongExtraData"), testing::IsEmpty());
}

// The ranges asked for a panel left behind, late, are not the next air conditioner's.
TEST_F(AirConditioner, LateRangesOfAnotherCodeSetAreDropped) {
  SignIn();
  // A brand's last code set has single keys, and a temperature in every mode.
  const std::string singleKeys = json::Text(
      Sim(R"(device add living '{"e_type": "aircondition", "e_model": "aircondition_irkukong", "typeCode": "10104", "isInit": true, "isOnline": true}')"),
      "id");
  // Both devices are put in mode 3, where the ranges of "living-ac" turn the temperature into
  // dashes. Were they applied to this device, its 26 would disappear.
  for (const char* state : {"mode 3", "temperature 26"})
    Sim(fmt::format("device set {} {}", singleKeys, state));
  Sim("device set living-ac mode 3");

  DelayOnce("getKuKongExtraData", 12);
  OpenDevice("living-ac");
  Wait(6);  // The busy indicator has given up, and the user goes on to the next.
  OpenDevice(singleKeys);
  EXPECT_EQ(cloud().LastRequest("getKuKongExtraData"), R"({"typeCode": "10104"})"_json);
  EXPECT_EQ(TextOf("temperatureText"), "26");
  Wait(4);
  EXPECT_EQ(TextOf("temperatureText"), "26");

  // Its own ranges, late, still count.
  DelayOnce("getKuKongExtraData", 8);
  OpenDevice("living-ac");
  EXPECT_EQ(TextOf("temperatureText"), "26");
  Wait(9);
  EXPECT_EQ(TextOf("temperatureText"), "--");
}

// A central air unit asks for no ranges, so none that arrive late for a panel left behind are its own.
TEST_F(AirConditioner, LateRangesReachNoCentralAirUnit) {
  SignIn();
  const std::string unit = json::Text(
      Sim(R"(device add living '{"e_type": "aircondition", "e_model": "aircondition_zhonghong", "isInit": true, "isOnline": true}')"),
      "id");
  // Mode 3 again, so that ranges wrongly taken from "living-ac" would replace the 24 with dashes.
  for (const char* state : {"mode 3", "temperature 24"}) Sim(fmt::format("device set {} {}", unit, state));

  DelayOnce("getKuKongExtraData", 12);
  OpenDevice("living-ac");
  Wait(6);
  OpenDevice(unit);
  EXPECT_EQ(TextOf("temperatureText"), "24");
  // Six seconds and seven make thirteen, past the delay of twelve, so the late answer has come by
  // the time of the checks.
  Wait(7);
  EXPECT_EQ(Top(), "CModuleAirCondition");
  EXPECT_EQ(TextOf("temperatureText"), "24");
}

TEST_F(AirConditioner, ATrialSendsWhatItsCodeSetTakes) {
  SignIn();
  StartTrial(screen::CModuleAirCondition, "aircondition");
  Shot("CModuleAirCondition-trial");
  EXPECT_EQ(Try("plusButton"), "temperature=26 wind=0 mode=0 status=1");
  EXPECT_EQ(TextOf("temperatureText"), "26");

  // A brand's last code set has single keys.
  for (int set = 1; set < 4; ++set) Tap("nextButton");
  // The 26 reached with the first code set carries over, so one step down gives 25. Only the
  // changed property is sent now, not the whole state.
  EXPECT_EQ(Try("minusButton"), "temperature=25");
  EXPECT_EQ(Try("modeButton"), "mode=1");
  EXPECT_EQ(Try("switchButton"), R"(status="0")");
  EXPECT_EQ(Page("switchController"), "off");
}

TEST_F(AirConditioner, SurvivesOddValuesAndLeavingMidTransition) {
  SignIn();
  OpenDevice("living-ac");
  // A mode out of range, a negative speed and a temperature that is no number. The panel keeps to
  // a page and a label that it knows, while the next command carries 0 for the temperature, the
  // stored -3 for the wind, and mode 0 as the step after 9.
  for (const char* report : {"mode 9", "wind -3", "temperature hot"})
    Sim(fmt::format("device set living-ac {}", report));
  EXPECT_EQ(Page("c2"), "cool");
  EXPECT_EQ(TextOf("windtext"), "中风");
  EXPECT_EQ(Press("modeButton"), "temperature=0 wind=-3 mode=0 status=1");

  // The power key is pressed and released by hand with a single frame after it, which catches the
  // page in the middle of its change. The assertion makes sure of that before the screen is
  // popped, and opening another panel then shows that the change left running does no harm.
  const ui::Point power = Find("switchButton")->rect.center();
  ui::inspect::Press(power);
  ui::inspect::Release(power);
  Frame();
  ASSERT_EQ(Page("switchController"), "switching");
  Screens::Pop();
  AfterAction();
  OpenDevice("living-tv");
  EXPECT_EQ(Top(), "CModuleTelevision");
}

}  // namespace
}  // namespace domovane
