#include "framework/scene/director.h"
#include "home/model/services/data_dev.h"
#include "home/model/setup/setup_context.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

class SwitchAdding : public PanelJourney {
 protected:
  // What a scanned code leaves for the waiting page.
  void Scanned(JsonObject payload) {
    SetupContext::o().SetData(std::move(payload));
    CDataDev::o().SetCurrentRoom(CDataMainData::o().GetRoomByID("bedroom"));
    Open(screen::CModuleControlLightAddView, nullptr);
  }

  // The picture of the panel on the page on top.
  static std::string Picture() {
    return QELDirector::o().runningScene()->content().Child<ui::Controller>("c1").page();
  }

  void RegisterAgain() {
    OpenDevice("bedroom-switch");
    Tap("btnSet");
    Tap("btn_wifi");
    ASSERT_EQ(Top(), "CModuleControlLightAddView");
  }
};

TEST_F(SwitchAdding, APanelRegistersAgainAndTheOutcomeShowsItsKeys) {
  SignIn();
  RegisterAgain();
  EXPECT_EQ(cloud().LastRequest("registerControlLight"), R"({"controlLightId": "bedroom-switch"})"_json);
  EXPECT_TRUE(Shows("svInfo"));
  UntilScreen(screen::CModuleControlLightAddSusView);
  EXPECT_EQ(Picture(), "开关-3开");
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");

  Sim("panel register fail");
  RegisterAgain();
  UntilScreen(screen::CModuleControlLightAddFailView);
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleControlLightAddView") << "the wait lies beneath its outcome";
}

TEST_F(SwitchAdding, APanelThatNeverAnswersFailsAfterAMinuteAndALatePushStillCounts) {
  SignIn();
  Sim("panel register never");
  RegisterAgain();
  Wait(59);
  EXPECT_EQ(Top(), "CModuleControlLightAddView");
  Wait(1.5);
  EXPECT_EQ(Top(), "CModuleControlLightAddFailView");
  JsonObject device{{"_id", "another-switch"}};
  cloud().Push(sim().account(), "onControlLightRegistered",
               JsonObject{{"device", device}, {"isRegisterSucc", true}});
  device["_id"] = "bedroom-switch";
  cloud().Push(sim().account(), "onControlLightRegistered", JsonObject{{"device", device}});
  Wait(0.5);
  EXPECT_EQ(Top(), "CModuleControlLightAddFailView");
  cloud().Push(sim().account(), "onControlLightRegistered",
               JsonObject{{"device", device}, {"isRegisterSucc", true}});
  UntilScreen(screen::CModuleControlLightAddSusView);
}

TEST_F(SwitchAdding, LeavingTheWaitOpensNoOutcomeLater) {
  SignIn();
  Sim("panel register late");
  RegisterAgain();
  Tap("back_btn");
  Wait(25);
  EXPECT_EQ(Top(), "CModuleControlLightInfoView");
}

// The panel added for a wait left behind, late, is not the one that the next wait is for, and a refusal
// that comes late for it does not end that wait.
TEST_F(SwitchAdding, ALateAnswerForAWaitLeftBehindIsNotTheNextOnes) {
  SignIn();
  const auto leaveOneWaitForAnother = [&] {
    DelayOnce("addControlLight", 8.5);  // Past the next panel's adding, before its pairing.
    Scanned({{"lightCount", 1}, {"serialno", "a1"}, {"repairCode", ""}, {"e_model", "switchPanel_sorvik"}});
    Wait(6);  // The busy indicator has given up by now.
    Tap("back_btn");
    Scanned({{"lightCount", 2}, {"serialno", "b2"}, {"repairCode", ""}, {"e_model", "switchPanel_sorvik"}});
    UntilScreen(screen::CModuleControlLightAddSusView, 5);
    EXPECT_EQ(Picture(), "开关-2开");
    Wait(2);
    ASSERT_EQ(Top(), "CModuleControlLightAddSusView");
    Tap("submit");
  };
  leaveOneWaitForAnother();

  // The answer for the wait left behind goes out last, and is a refusal.
  int answers = 0;
  cloud().SetMutator([&answers](const std::string& route, Json& message) {
    if (route.ends_with("addControlLight") && ++answers == 2)
      message = JsonObject{{"code", 500}, {"codetxt", "服务器繁忙，请稍后再试"}};
  });
  leaveOneWaitForAnother();
}

// A panel registered again sent no add: the answer of an add left behind, late, neither names the panel that
// it waits for nor ends its wait, whether a switch panel's add or a scene selector's, answered or refused.
TEST_F(SwitchAdding, ALateAddForAWaitLeftBehindLeavesARegistrationWaiting) {
  struct Case {
    const char* model;
    const char* route;
    bool refused;
  };
  SignIn();
  for (const Case& left :
       {Case{"switchPanel_sorvik", "addControlLight", false},
        Case{"switchPanel_sorvik", "addControlLight", true}, Case{"sceneSelector_ha", "addDevice", false}}) {
    SCOPED_TRACE(std::string(left.model) + (left.refused ? " refused" : ""));
    if (left.refused) {
      cloud().SetMutator([](const std::string& route, Json& message) {
        if (route.ends_with("addControlLight"))
          message = JsonObject{{"code", 500}, {"codetxt", "服务器繁忙"}};
      });
    }
    DelayOnce(left.route, 12);  // Past the registration's start.
    Scanned({{"lightCount", 2}, {"serialno", "late"}, {"repairCode", ""}, {"e_model", left.model}});
    Wait(6);  // The busy indicator has given up by now.
    Tap("back_btn");
    Sim("panel register late");
    RegisterAgain();
    Wait(16);  // The late add is answered, and its panel paired.
    EXPECT_EQ(Top(), "CModuleControlLightAddView");
    UntilScreen(screen::CModuleControlLightAddSusView, 20);
    EXPECT_EQ(Picture(), "开关-3开") << "the outcome is that of the panel registered again";
    cloud().SetMutator(nullptr);
    Tap("submit");
  }
}

TEST_F(SwitchAdding, AScannedPanelIsAddedToTheRoomWithUnnamedLights) {
  SignIn();
  Scanned(
      {{"lightCount", 2}, {"serialno", "sv02a1"}, {"repairCode", "77"}, {"e_model", "switchPanel_lumbra"}});
  EXPECT_EQ(cloud().LastRequest("addControlLight"),
            R"({"lightCount": 2, "serialno": "sv02a1", "repairCode": "77", "e_model": "switchPanel_lumbra",
                "homeGridId": "bedroom"})"_json);
  EXPECT_FALSE(Shows("svInfo")) << "the first generation needs no explanation";
  EXPECT_EQ(Picture(), "开关-2开");
  UntilScreen(screen::CModuleControlLightAddSusView);
  const DevicePtr panel = CDataMainData::o().GetRoomByID("bedroom")->devices.back();
  ASSERT_EQ(panel->subDevices.size(), 2U);
  EXPECT_EQ(panel->subDevices[1]->e_name, "未命名");
  EXPECT_EQ(panel->subDevices[1]->GetPropertyInt("theIndex"), 2);
}

TEST_F(SwitchAdding, ARefusedPanelReturnsHomeASecondLater) {
  SignIn();
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "addControlLight", .once = true});
  Scanned({{"lightCount", 1}, {"serialno", "x"}, {"repairCode", ""}, {"e_model", "switchPanel_sorvik"}});
  Wait(0.5);
  EXPECT_EQ(Top(), "CModuleControlLightAddView");
  Wait(0.7);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(SwitchAdding, ASceneSelectorIsAddedAsADeviceOfItsOwnKind) {
  SignIn();
  Scanned({{"lightCount", 4}, {"serialno", "ss4"}, {"repairCode", ""}, {"e_model", "sceneSelector_ha"}});
  const Json request = cloud().LastRequest("addDevice");
  EXPECT_EQ(json::Text(request, "e_model"), "sceneSelector_ha");
  EXPECT_EQ(json::Text(request, "deviceName"), "未命名");
  EXPECT_EQ(json::Text(request, "deviceType"), "switchPanel");
  EXPECT_EQ(json::Text(request, "homeGridId"), "bedroom");
  EXPECT_EQ(Picture(), "开关") << "four keys have no picture of their own";
  UntilScreen(screen::CModuleControlLightAddSusView);
  EXPECT_EQ(Picture(), "开关");
  EXPECT_EQ(CDataMainData::o().GetRoomByID("bedroom")->devices.back()->e_type, "sceneSelector");
}

}  // namespace
}  // namespace domovane
