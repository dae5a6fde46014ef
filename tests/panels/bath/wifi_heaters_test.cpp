/*
 * Presses the keys of two heater panels and compares what each tap sends with the page the key
 * then shows. Sim changes a device behind the panel's back, so the panel has to follow reports as
 * well as its own keys. In the first two tests later steps build on what earlier ones left, so
 * their order matters. The last test opens new devices one after another instead.
 */
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

using WifiHeaters = HeaterJourney;

TEST_F(WifiHeaters, HuadiKeysToggleAndTimedVentilationShowsOnItsOwnPage) {
  SignIn();
  OpenDevice("bath-huadi");
  ASSERT_EQ(Top(), "CModuleYubaHuaDi");
  EXPECT_EQ(TextOf("topbar_title"), "华帝浴霸");
  for (const char* key : {"heat2", "heat1", "blow", "dryhouse", "light", "breath"}) {
    EXPECT_EQ(SentBy(key), std::string(key) + R"(="1")");
    EXPECT_EQ(PageOf(std::string("content/") + key), "on") << key;
  }
  Shot("CModuleYubaHuaDi-on");
  EXPECT_EQ(SentBy("light"), R"(light="0")");
  EXPECT_EQ(SentBy("close"), R"(status="0")");
  EXPECT_EQ(PageOf("content/heat1"), "off");
  // Close is no toggle: pressed again on a heater already off, it sends status 0 once more.
  EXPECT_EQ(SentBy("close"), R"(status="0")");

  Sim("device set bath-huadi breathtiming 1");
  EXPECT_EQ(PageOf("content/breath"), "timed");
}

TEST_F(WifiHeaters, S8StepsBathingAndWashingAndPicksATimerInQuarterHours) {
  SignIn();
  OpenDevice("bath-s8");
  ASSERT_EQ(Top(), "CModuleYubas8");
  EXPECT_EQ(TextOf("temperature"), "26");
  for (const char* key : {"light", "dryhouse", "breath", "swingwind"}) {
    EXPECT_EQ(SentBy(key), std::string(key) + R"(="1")");
    EXPECT_EQ(PageOf(key), "on") << key;
  }
  EXPECT_EQ(PageOf("status"), "on");
  // These two keys step through 0, 1 and 2 instead of toggling. Bathe stays at 2 after the loop,
  // which is why its next press below wraps to 0.
  for (const char* key : {"bathe", "washup"}) {
    EXPECT_EQ(SentBy(key), std::string(key) + R"(="1")");
    EXPECT_EQ(PageOf(key), "one");
    EXPECT_EQ(SentBy(key), std::string(key) + R"(="2")");
    EXPECT_EQ(PageOf(key), "two");
  }
  Tap("timing");
  ScrollUntil("n71", "text=2小时");
  Tap("text=2小时");
  // The timer travels in quarter hours, so 2 hours goes out as 8.
  EXPECT_EQ(SentBy("text=确定"), R"(timing="8")");
  EXPECT_EQ(PageOf("timing"), "on");
  Shot("CModuleYubas8-on");
  Tap("timing");
  EXPECT_EQ(SentBy("text=确定"), R"(timing="8")");
  EXPECT_EQ(SentBy("bathe"), R"(bathe="0")");
  EXPECT_EQ(SentBy("status"), R"(status="0")");
  EXPECT_EQ(PageOf("status"), "off");
  EXPECT_EQ(PageOf("timing"), "off");

  // A reported 12, three hours, stays marked and is sent back unchanged. The 5, and a word that is
  // no number, fall back to 0.
  for (const auto& [reported, marked] : {std::pair{"5", "0"}, {"12", "12"}, {"later", "0"}}) {
    Sim(std::string("device set bath-s8 timing ") + reported);
    Tap("timing");
    EXPECT_EQ(SentBy("text=确定"), "timing=\"" + std::string(marked) + "\"") << reported;
  }
  Tap("timing");
  Tap("n75");  // The sheet's cross.
  EXPECT_EQ(Sent(), "");
  EXPECT_FALSE(Shows("n71"));
}

// What the last heater said never shows on the next, and what one lacks reads as the start.
TEST_F(WifiHeaters, EachEntryStartsAfreshAndOddStatesStepToTheFirst) {
  SignIn();
  // A bathe of 7 is outside the steps, so it shows as off and the next press sends 1.
  OpenNew("hms8", {{"temperature", 31}, {"light", "1"}, {"timing", "4"}, {"bathe", "7"}});
  EXPECT_EQ(TextOf("temperature"), "31");
  EXPECT_EQ(PageOf("light"), "on");
  EXPECT_EQ(PageOf("bathe"), "off");
  EXPECT_EQ(SentBy("bathe"), R"(bathe="1")");
  Tap("back");
  OpenNew("hms8", {{"washup", "2"}});
  EXPECT_EQ(TextOf("temperature"), "25");
  EXPECT_EQ(PageOf("light"), "off");
  EXPECT_EQ(PageOf("timing"), "off");
  EXPECT_EQ(SentBy("light"), R"(light="1")");
  EXPECT_EQ(SentBy("washup"), R"(washup="0")");
  Shot("CModuleYubas8-fresh");
  Tap("back");

  OpenNew("huadi", {{"light", "1"}, {"breathtiming", "1"}});
  EXPECT_EQ(PageOf("content/breath"), "timed");
  Tap("back");
  const std::string id = OpenNew("huadi", {{"heat2", "2"}});
  EXPECT_EQ(PageOf("content/light"), "off");
  EXPECT_EQ(PageOf("content/breath"), "off");
  EXPECT_EQ(PageOf("content/heat2"), "off");
  EXPECT_EQ(SentBy("heat2"), R"(heat2="1")");

  // Removing the device leaves its panel open and its keys still sending; only back leads away, to
  // the main screen.
  Sim("device remove " + id);
  EXPECT_EQ(SentBy("light"), R"(light="1")");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

}  // namespace
}  // namespace domovane
