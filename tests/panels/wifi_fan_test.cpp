/*
 * Taps, drags and simulated reports drive the fan's page, and the checks compare the commands sent
 * with the state drawn under fengshan. Device properties are set through Sim, while SentBy and
 * Sent give the commands that the page issued. The page has to be opened before its sliders or
 * keys are looked up.
 */
#include "framework/config/application_config.h"
#include "panels/base/property_panel.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

using WifiFan = HeaterJourney;

TEST_F(WifiFan, KeysToggleCycleAndCountTheTimerInHours) {
  SignIn();
  OpenDevice("wifi-fan");
  EXPECT_EQ(Top(), "CModuleFanWifi");
  EXPECT_EQ(TextOf("topbar_title"), "智能月光扇");
  // Key and property names differ in places: switch sends status, and lightSwitch sends light.
  const std::pair<const char*, const char*> toggles[] = {
      {"switch", "status"}, {"fanSwitch", "fanSwitch"}, {"lightSwitch", "light"},
      {"top", "top"},       {"swingWind", "swingwind"}, {"blow", "blow"}};
  for (const auto& [key, property] : toggles) {
    EXPECT_EQ(SentBy(key), std::string(property) + R"(="1")");
    EXPECT_EQ(PageOf(std::string("fengshan/") + key), "on") << key;
  }
  EXPECT_EQ(SentBy("blow"), R"(blow="0")");

  // Four taps go through the colours and wrap from 3 to 0.
  for (const char* next : {"1", "2", "3", "0"})
    EXPECT_EQ(SentBy("discoloration"), std::string("color=") + next);

  EXPECT_FALSE(Shows("timingime"));
  // The command carries no number of hours, so both presses send the same text. The count shows in
  // timingime, which reads 2 hours after two presses; at 0 the text is hidden and the key goes
  // off.
  EXPECT_EQ(SentBy("timing"), "timing=null");
  EXPECT_EQ(SentBy("timing"), "timing=null");
  EXPECT_EQ(TextOf("timingime"), "定时2小时");
  EXPECT_EQ(PageOf("fengshan/timing"), "on");
  Shot("CModuleFanWifi-on");
  Sim("device set wifi-fan timingime 0");
  EXPECT_FALSE(Shows("timingime"));
  EXPECT_EQ(PageOf("fengshan/timing"), "off");
}

TEST_F(WifiFan, TheLitDirectionTurnsTheSwingOffAndAnotherTurnsItOn) {
  SignIn();
  OpenDevice("wifi-fan");
  EXPECT_EQ(SentBy("swingHorizontal1"), R"(swingHorizontal="1" swingSwitch="1")");
  EXPECT_EQ(PageOf("fengshan/swingHorizontal1") + PageOf("fengshan/swingHorizontal0"), "onoff");
  // Tapping the other direction keeps the swing on and moves it. Tapping the lit one repeats its
  // direction with swingSwitch 0.
  EXPECT_EQ(SentBy("swingHorizontal0"), R"(swingHorizontal="0" swingSwitch="1")");
  EXPECT_EQ(SentBy("swingHorizontal0"), R"(swingHorizontal="0" swingSwitch="0")");
  EXPECT_EQ(PageOf("fengshan/swingHorizontal0"), "off");
}

TEST_F(WifiFan, TheSlidersStandForTheirRangesAndALiftInPlaceSendsTheReportedValue) {
  SignIn();
  OpenDevice("wifi-fan");
  auto& speed = Screens::View(screen::CModuleFanWifi)->Child<ui::Slider>("fengshan/airVolumeSlider");
  // Off, the speed reads nought wherever the fan was left.
  EXPECT_EQ(speed.value(), 0);
  EXPECT_EQ(TextOf("airText"), "0");
  Tap("fanSwitch");
  Sent();
  EXPECT_EQ(speed.value(), 50);
  EXPECT_EQ(TextOf("airText"), "13");

  // Volumes 1 to 25 are spread over places 0 to 100, rounded up: volume 2 is 1/24 of the way,
  // 4.17, and stands at 5; volume 24 is 95.83 and stands at 96. Tapping the grip without moving it
  // must send the reported volume, whatever the rounding did.
  for (const auto& [volume, place] : {std::pair{2, 5}, {25, 100}, {1, 0}, {24, 96}}) {
    Sim("device set wifi-fan volume " + std::to_string(volume));
    EXPECT_EQ(speed.value(), place) << volume;
    EXPECT_EQ(SentBy("airVolumeSlider/grip"), "volume=" + std::to_string(volume));
  }
  MuteDevices();
  // A drag far past either end stops at the range's limit, 25 or 1, so the slider cannot send 0.
  // The last report was 24, so the 25 in airText comes with the drag.
  Drag("airVolumeSlider/grip", 1000, 0);
  EXPECT_EQ(Sent(), "volume=25");
  EXPECT_EQ(TextOf("airText"), "25");
  Drag("airVolumeSlider/grip", -1000, 0);
  EXPECT_EQ(Sent(), "volume=1");

  Tap("lightSwitch");
  Sent();
  Sim("device set wifi-fan light 1");
  // The light's slider has a range of its own, which ends at 50.
  Drag("lightVolumeSlider/grip", 1000, 0);
  EXPECT_EQ(Sent(), "level=50");
  Shot("CModuleFanWifi-sliders");

  // A level beyond the range stands at its end.
  Sim("device set wifi-fan level 400");
  EXPECT_EQ(TextOf("lightText"), "50");
}

TEST_F(WifiFan, TheEditionNamesItAndTheVoiceButtonOpensItsPage) {
  // With this package name the same device gets another title, and the voice button leads to a
  // help page of that edition.
  SignIn({{"PACKAGE_NAME", "vqn"}});
  OpenDevice("wifi-fan");
  EXPECT_EQ(TextOf("topbar_title"), "智能柔风扇");
  EXPECT_THAT(ParamAfterTap("voiceButton", screen::CModuleSoundBoxXiaoduIntro),
              testing::EndsWith("/fan_yongqi.html"));
}

}  // namespace
}  // namespace domovane
