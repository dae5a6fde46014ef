/*
 * Checks the wall panels with six scenes, four scenes and switches: what a key sends, and which
 * keys are lit for the value the device reports. Commands go out through a sender that holds the
 * device of the open panel. The four-scene panel borrows the sender of the six-scene one, so its
 * test also checks that the sender gets the right device and lets go of it when the panel closes.
 */
#include "home/model/control/command_sender.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

class WallSelectors : public HeaterJourney {
 protected:
  // The scene keys, 1 where lit.
  static std::string Lit(int scenes) {
    // The first digit is scene 1, so "001000" means that only scene 3 is lit.
    std::string pages;
    for (int scene = 1; scene <= scenes; ++scene)
      pages += PageOf("owner/scene" + std::to_string(scene)) == "on" ? '1' : '0';
    return pages;
  }
};

TEST_F(WallSelectors, AScenesKeySendsItsNumberAndTheReportedSceneIsLit) {
  SignIn();
  OpenDevice("scene-selector6");
  EXPECT_EQ(Top(), "CModuleSceneSelector_corvane6");
  EXPECT_EQ(TextOf("topbar_title"), "客厅场景面板");
  EXPECT_EQ(Lit(6), "000000");
  EXPECT_EQ(SentBy("scene3/n0"), R"(scene="3")");
  EXPECT_EQ(Lit(6), "001000");
  // A lit scene key sends its number again; it does not switch the scene off.
  EXPECT_EQ(SentBy("scene3/n1"), R"(scene="3")");
  EXPECT_EQ(SentBy("scene6/n0"), R"(scene="6")");
  EXPECT_EQ(Lit(6), "000001");
  Shot("CModuleSceneSelector_corvane6-scene");
  for (const char* senseless : {"0", "9", "-1", "two"}) {
    Sim(std::string("device set scene-selector6 scene ") + senseless);
    EXPECT_EQ(Lit(6), "000000") << senseless;
  }
}

TEST_F(WallSelectors, TheFourScenesSendThroughTheSixScenesModuleForTheirOwnDevice) {
  const SenderRow six{"CDataSceneSelector_corvane6", "KDataSceneSelector_corvane6"};
  SignIn();
  OpenDevice("scene-selector4");
  EXPECT_EQ(Top(), "CModuleSceneSelector_corvane4");
  EXPECT_EQ(CommandSender::Of(six).GetControlData()->_id, "scene-selector4");
  EXPECT_FALSE(Shows("scene5"));
  Tap("scene4/n0");
  // Read before Sent, which clears the record.
  EXPECT_EQ(json::Text(cloud().LastRequest("remoteControll"), "deviceId"), "scene-selector4");
  EXPECT_EQ(Sent(), R"(scene="4")");
  EXPECT_EQ(Lit(4), "0001");
  // Scene 5 is valid for six scenes but has no key here, so none is lit.
  Sim("device set scene-selector4 scene 5");
  EXPECT_EQ(Lit(4), "0000");
  Tap("back");
  EXPECT_EQ(CommandSender::Of(six).GetControlData(), nullptr);
}

TEST_F(WallSelectors, ASwitchIsToldTwoAndShowsOnWhileItReportsMoreThanNought) {
  SignIn();
  OpenDevice("switch-selector");
  EXPECT_EQ(Top(), "CModuleSceneSelecor_corvane");
  EXPECT_EQ(TextOf("lightCount"), "开关数量：3");
  EXPECT_EQ(SentBy("switchStatus2/n0"), R"(switchStatus2="2")");
  EXPECT_EQ(PageOf("owner/switchStatus2"), "on");
  Sim("device set switch-selector switchStatus4 2");
  EXPECT_EQ(PageOf("owner/switchStatus4"), "on");
  Shot("CModuleSceneSelecor_corvane-on");
  // The lit page sends the same "2" as the unlit one and the switch ends up off, so the value asks
  // for a change and not for a state.
  EXPECT_EQ(SentBy("switchStatus2/n1"), R"(switchStatus2="2")");
  EXPECT_EQ(PageOf("owner/switchStatus2"), "off");
  for (const char* senseless : {"-4", "on"}) {
    Sim(std::string("device set switch-selector switchStatus4 ") + senseless);
    EXPECT_EQ(PageOf("owner/switchStatus4"), "off") << senseless;
  }
}

}  // namespace
}  // namespace domovane
