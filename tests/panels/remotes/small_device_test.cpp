/*
 * Runs one short journey for each of several simple panels: a switch panel, a sensor, a plug,
 * scene keys and a cube. Sent values are read back from the simulated cloud, through Press() where
 * one tap is judged alone and through Sent() or LastRequest() where timing or the whole body
 * matters.
 */
#include "framework/config/application_config.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

using SmallDevices = RemoteJourney;

TEST_F(SmallDevices, ASwitchPanelTogglesEachGangAsReported) {
  SignIn();
  GoHome();
  OpenHouse("studio");
  OpenDevice("showroom-corvane-panel");
  EXPECT_EQ(TextOf("lightCount"), "开关数量：3");
  EXPECT_EQ(PageOf("switchStatus1"), "on");
  EXPECT_EQ(PageOf("switchStatus4"), "off");
  Shot("CModuleSwitchPanel_corvane");

  // A gang that reports nothing sends "0"; nothing changes until the device answers.
  EXPECT_EQ(Press("switchStatus4/n0"), R"(switchStatus4="0")");
  EXPECT_EQ(Press("switchStatus2/n0"), R"(switchStatus2="1")");
  // The switch changes on the device's answer, so time is left for that before the page is read.
  Wait(1);
  EXPECT_EQ(PageOf("switchStatus2"), "on");
  EXPECT_EQ(Press("switchStatus1/n1"), R"(switchStatus1="0")");
}

TEST_F(SmallDevices, ASensorShowsWholeReadings) {
  SignIn();
  OpenDevice("study-sensor");
  EXPECT_EQ(TextOf("text_t"), "24");
  EXPECT_EQ(TextOf("text_h"), "49");
  Shot("CModuleThHaView");
  struct Case {
    const char* reading;
    const char* shown;
  };
  // Halves do not go up: 22.5 shows 22, and -0.5 shows 0 without a sign. Text that is no number
  // shows "--".
  for (const auto& [reading, shown] :
       {Case{"22.5", "22"}, Case{"23.4", "23"}, Case{"-0.5", "0"}, Case{"warm", "--"}, Case{"", "--"}}) {
    SCOPED_TRACE(reading);
    Sim(fmt::format("device set study-sensor temperature '{}'", reading));
    EXPECT_EQ(TextOf("text_t"), shown);
  }
}

TEST_F(SmallDevices, APlugSendsItsStateThrottled) {
  SignIn();
  OpenDevice("study-plug");
  EXPECT_TRUE(Part("switchButton").Get("selected").as_bool());
  Shot("CModulePlugHaView");

  // The first press goes at once, the last when the throttle's time is up; each shows at once.
  cloud().ForgetRequests();
  // Press() would not do here: it waits out the throttle after its tap and clears the log.
  // Starting from on, the two quick taps give 0 and then 1.
  Tap("switchButton");
  EXPECT_FALSE(Part("switchButton").Get("selected").as_bool());
  Tap("switchButton");
  EXPECT_TRUE(Part("switchButton").Get("selected").as_bool());
  Wait(0.4);
  EXPECT_EQ(Sent(), "status=0; status=1");
  Shot("CModulePlugHaView-on");
}

TEST_F(SmallDevices, SceneKeysFireTriggers) {
  SignIn();
  OpenDevice("study-scenes");
  Shot("CModuleControlLightVHAView");
  cloud().ForgetRequests();
  Tap("Light3");
  Wait(0.2);
  // Sent() reads a value from each operation and a trigger has none, so the whole body is
  // compared.
  EXPECT_EQ(cloud().LastRequest("remoteControll"),
            R"({"deviceId": "study-scenes", "props": [{"name": "switchTrigger3"}]})"_json);
}

TEST_F(SmallDevices, TheCubeLeadsToANewSkill) {
  SignIn();
  OpenDevice("study-cube");
  Shot("CModuleCubeView");
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleSkillDetail");
  EXPECT_EQ(PageOf("n30"), "empty");
}

}  // namespace
}  // namespace domovane
