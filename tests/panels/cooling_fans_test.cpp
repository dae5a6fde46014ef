/*
 * Takes two cooling fans through their keys and timer, comparing the property each tap sends with
 * the page shown afterwards. The fans share most keys but differ in how much they tell about a
 * running timer.
 */
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

using CoolingFans = HeaterJourney;

TEST_F(CoolingFans, EachFunctionTogglesAndShowsWhatTheFanReports) {
  using Keys = std::vector<std::pair<std::string, std::string>>;
  // Each pair holds a key's name on the panel and the property it sends; they differ only for the
  // switch, which sends status.
  const Keys zhongheng{{"switch", "status"},
                       {"blow", "blow"},
                       {"blow2", "blow2"},
                       {"swingwind", "swingwind"},
                       {"light", "light"}};
  const Keys baining{{"switch", "status"}, {"blow", "blow"}, {"swingwind", "swingwind"}, {"light", "light"}};
  SignIn();
  for (const auto& [id, keys] : {std::pair{"cooling-fan", zhongheng}, {"cooling-fan-kl", baining}}) {
    SCOPED_TRACE(id);
    OpenDevice(id);
    EXPECT_EQ(TextOf("topbar_title"), "凉霸");
    for (const auto& [key, property] : keys) {
      EXPECT_EQ(SentBy(key + "/n0"), property + R"(="1")");
      EXPECT_EQ(PageOf("liangba/" + key), "on") << key;
    }
    Shot(Top() + "-on");
    EXPECT_EQ(SentBy("light/n1"), R"(light="0")");
  }
}

TEST_F(CoolingFans, TheTimerPicksItsMinutesAndOnlyOneModelTellsThem) {
  SignIn();
  OpenDevice("cooling-fan");
  EXPECT_FALSE(Shows("timingText"));
  Tap("timing");
  // Choosing an entry sends nothing until it is confirmed. The value is in plain minutes, so 15
  // minutes goes out as 15.
  EXPECT_EQ(SentBy("text=15分钟"), "");
  EXPECT_EQ(SentBy("text=确定"), R"(timing="15")");
  // The picker opens on the fan's own timer.
  Sim("device set cooling-fan timing 45");
  Tap("timing");
  EXPECT_EQ(SentBy("text=确定"), R"(timing="45")");
  EXPECT_EQ(PageOf("liangba/timing"), "on");
  EXPECT_EQ(TextOf("timingText"), "定时45分钟");
  Shot("CModuleCoolMasterZH-timer");
  Sim("device set cooling-fan timing 0");
  EXPECT_FALSE(Shows("timingText"));
  EXPECT_EQ(PageOf("liangba/timing"), "off");
  // A fan that has not said whether its lamp is on shows it on, and a tap turns it off.
  Sim("device set cooling-fan light on");
  EXPECT_EQ(PageOf("liangba/light"), "on");

  // This fan's panel shows no sign of the reported 30 minutes, yet its picker still opens on them,
  // as the confirm sends 30.
  Sim("device set cooling-fan-kl timing 30");
  OpenDevice("cooling-fan-kl");
  EXPECT_EQ(PageOf("liangba/timing"), "off");
  EXPECT_FALSE(Shows("timingText"));
  Tap("timing");
  EXPECT_EQ(SentBy("text=确定"), R"(timing="30")");
}

}  // namespace
}  // namespace domovane
