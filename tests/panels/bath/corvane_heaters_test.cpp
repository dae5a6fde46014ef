/*
 * Opens the panels of two bath heaters, taps their keys and compares the command that goes out
 * with the page that the key then turns to. SentBy taps a node and gives back its command, Hold
 * leaves the command to be read with Sent, and PageOf reads the state shown. The order of steps
 * within a case matters, since a key's next command follows from the state that the steps before
 * it left.
 */
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

using CorvaneHeaters = HeaterJourney;

TEST_F(CorvaneHeaters, EveryKeyTogglesFromWhatTheHeaterLastSaidAndPowerOffEndsThemAll) {
  SignIn();
  OpenDevice("bath-corvane");
  ASSERT_EQ(Top(), "CModuleYubaCorvane");
  EXPECT_EQ(TextOf("topbar_title"), "澜川浴霸");
  for (const char* key : {"heat2", "heat1", "swingwind", "breath", "dryhouse", "purge", "light", "light2"}) {
    EXPECT_EQ(SentBy(key), std::string(key) + R"(="1")");
    EXPECT_EQ(PageOf(std::string("content/") + key), "on") << key;
  }
  Shot("CModuleYubaCorvane-on");
  EXPECT_EQ(PageOf("content/close"), "on");
  EXPECT_EQ(SentBy("light"), R"(light="0")");
  // One status command ends everything: heat2 goes off without a command of its own.
  EXPECT_EQ(SentBy("close"), R"(status="0")");
  EXPECT_EQ(PageOf("content/heat2"), "off");
  EXPECT_EQ(PageOf("content/close"), "off");
  // Not a toggle: with everything off already, close sends the same status="0" again.
  EXPECT_EQ(SentBy("close"), R"(status="0")");
}

TEST_F(CorvaneHeaters, HoldingVentilationStartsItTimedAndATapToggles) {
  SignIn();
  OpenDevice("bath-corvane");
  // Two seconds still count as a tap, so breath toggles. The timed start comes somewhere between 2
  // and 3.5 seconds of holding, and its value goes out as a bare number, not as quoted text.
  Hold("breath", 2);
  EXPECT_EQ(Sent(), R"(breath="1")");
  Hold("breath", 3.5);
  EXPECT_EQ(Sent(), "breathtiming=1");
  EXPECT_EQ(PageOf("content/breath"), "timed");
  Shot("CModuleYubaCorvane-timed");
  Hold("breath", 7);
  EXPECT_EQ(Sent(), "breathtiming=1");
  EXPECT_EQ(SentBy("breath"), R"(breath="0")");
  EXPECT_EQ(PageOf("content/breath"), "off");
}

// A heater that reports less than the last one shows nothing of the last one's state.
TEST_F(CorvaneHeaters, EachEntryStartsFromNothingAndAnUnreportedPurgeShowsOn) {
  SignIn();
  OpenNew("corvane", {{"light", "1"}, {"purge", "0"}, {"breathtiming", "1"}});
  EXPECT_EQ(PageOf("content/light"), "on");
  EXPECT_EQ(PageOf("content/breath"), "timed");
  Tap("back");

  // Here heat1 is reported as "2", which does not count as on: it shows off and its tap sends "1".
  // Purge, which is not reported, shows on, yet its tap sends "1" as well.
  OpenNew("corvane", {{"heat1", "2"}});
  EXPECT_EQ(PageOf("content/light"), "off");
  EXPECT_EQ(PageOf("content/breath"), "off");
  EXPECT_EQ(PageOf("content/purge"), "on");
  EXPECT_EQ(PageOf("content/heat1"), "off");
  EXPECT_EQ(SentBy("light"), R"(light="1")");
  EXPECT_EQ(SentBy("heat1"), R"(heat1="1")");
  EXPECT_EQ(SentBy("purge"), R"(purge="1")");
}

TEST_F(CorvaneHeaters, The080StepsItsHeatAndLightWaveThroughThreeStates) {
  SignIn();
  OpenDevice("bath-corvane080");
  ASSERT_EQ(Top(), "CModuleYubaCorvane8");
  // The key has a child node for each state: n0 is tapped while off, n1 while weak and n2 while
  // strong, which leads back to "0".
  EXPECT_EQ(SentBy("heat/n0"), R"(heat="1")");
  EXPECT_EQ(PageOf("corvane080/heat"), "weak");
  EXPECT_EQ(SentBy("heat/n1"), R"(heat="2")");
  EXPECT_EQ(PageOf("corvane080/heat"), "strong");
  EXPECT_EQ(SentBy("lightWave/n0"), R"(lightWave="1")");
  Shot("CModuleYubaCorvane8-on");
  EXPECT_EQ(SentBy("heat/n2"), R"(heat="0")");

  // Node name first, property second: they differ in case or, as with frontLamp and light2,
  // altogether.
  const std::pair<const char*, const char*> toggles[] = {
      {"swingWind", "swingwind"},  {"music", "music"},    {"comfort", "comfort"},
      {"breath", "breath"},        {"baby", "baby"},      {"purge", "purge"},
      {"dryHouse", "dryhouse"},    {"mainLamp", "light"}, {"frontLamp", "light2"},
      {"atmosphereLamp", "light3"}};
  for (const auto& [key, property] : toggles) {
    EXPECT_EQ(SentBy(std::string(key) + "/n0"), std::string(property) + R"(="1")");
    EXPECT_EQ(PageOf(std::string("corvane080/") + key), "on") << key;
  }
  EXPECT_EQ(SentBy("mainLamp/n1"), R"(light="0")");
  EXPECT_EQ(SentBy("switch"), R"(status="0")");
  EXPECT_EQ(PageOf("corvane080/music"), "off");
}

TEST_F(CorvaneHeaters, The080ReadsWhatItLacksAsOnAndStrongAndStartsAt38) {
  SignIn();
  const std::string id = OpenNew("corvane080", {{"timing", "45"}});
  EXPECT_EQ(PageOf("corvane080/heat"), "strong");
  EXPECT_EQ(PageOf("corvane080/music"), "on");
  EXPECT_EQ(TextOf("temperature"), "38");
  Shot("CModuleYubaCorvane8-unreported");
  EXPECT_EQ(SentBy("heat/n2"), R"(heat="0")");
  EXPECT_EQ(SentBy("music/n1"), R"(music="0")");
  EXPECT_EQ(SentBy("add"), "temperature=39");
  EXPECT_EQ(TextOf("temperature"), "39");
  EXPECT_EQ(SentBy("reduce"), "temperature=38");

  Tap("timing");
  EXPECT_EQ(SentBy("text=确定"), R"(timing="45")");
  // "090" is read as the number 90, while "20" and "soon" both end up at 15.
  for (const auto& [reported, marked] : {std::pair{"20", "15"}, {"090", "90"}, {"soon", "15"}}) {
    Sim("device set " + id + " timing " + reported);
    Tap("timing");
    EXPECT_EQ(SentBy("text=确定"), "timing=\"" + std::string(marked) + "\"") << reported;
  }

  Wait(2);  // The stepped temperature is held back while the last command's echo is awaited.
  // The keys keep the range, not the display: at 60 and 70 add is gone, at 25 and 20 reduce is
  // gone, and the number itself is shown unclamped.
  for (const auto& [reported, raises, lowers] :
       {std::tuple{"60", false, true}, {"25", true, false}, {"70", false, true}, {"20", true, false}}) {
    Sim("device set " + id + " temperature " + reported);
    EXPECT_EQ(TextOf("temperature"), reported) << "shown as it is";
    EXPECT_EQ(Shows("add"), raises) << reported;
    EXPECT_EQ(Shows("reduce"), lowers) << reported;
  }
  // One that is no number reads as 0, and the next step goes from there.
  Sim("device set " + id + " temperature warm");
  EXPECT_EQ(TextOf("temperature"), "0");
  EXPECT_EQ(SentBy("add"), "temperature=1");
}

}  // namespace
}  // namespace domovane
