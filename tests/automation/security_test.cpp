// Security modes: switching, adding and deleting them, and the detectors that one leaves out.
#include "automation/model/security.h"
#include "framework/consts/data_consts.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/data_control.h"
#include "home/model/setup/setup_context.h"
#include "navigation/account.h"
#include "navigation/automation.h"
#include "navigation/panels.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class Security : public Journey {
 protected:
  void OpenModes() {
    SignIn();
    Open(screen::CModuleSecurity);
  }

  static DetectionModePtr ModeNamed(const std::string& name) {
    for (const DetectionModePtr& mode :
         CDataOtherDector::dectionModelList().value_or(std::vector<DetectionModePtr>{}))
      if (mode->name == name) return mode;
    return nullptr;
  }
};

TEST_F(Security, AModeOfOnesOwnIsAddedSwitchedAndDeleted) {
  OpenModes();
  EXPECT_TRUE(Shows("text=外出设防模式"));
  EXPECT_FALSE(Shows("list/0/deleteButton"));
  Tap("text=添加设防模式");
  EXPECT_EQ(Top(), "CModuleAddSecurityModel");
  for (const auto& [name, fault] : {std::pair{"", "模式名称不能为空"},
                                    {"一二三四五六七八九", "模式名称不能超过8个字"},
                                    {"abcdefghijklmnopq", "模式名称不能超过8个字"}}) {
    Type("text_name", name);
    Tap("btn_ok");
    EXPECT_EQ(TextOf("com_error"), fault) << name;
  }
  Type("text_name", "一二三四五六七八");
  EXPECT_FALSE(Shows("com_error"));
  Type("text_name", "客厅设防");
  Shot("CModuleAddSecurityModel");
  // Late, it adds one mode however often the button is tapped.
  TapAgainWhileSlow("addDetection", "btn_ok", 8);
  Wait(4);
  EXPECT_EQ(cloud().Requests("addDetection").size(), 1U);
  EXPECT_EQ(cloud().LastRequest("addDetection"), R"({"name": "客厅设防"})"_json);
  EXPECT_EQ(Top(), "CModuleSecurity");
  const DetectionModePtr added = ModeNamed("客厅设防");
  ASSERT_TRUE(added);
  EXPECT_TRUE(Shows("list/2/deleteButton"));

  Tap("list/2/btn_open");
  EXPECT_EQ(json::Text(cloud().LastRequest("openDetection"), "detectionId"), added->_id);
  EXPECT_TRUE(ModeNamed("客厅设防")->opened);
  Shot("CModuleSecurity");

  // A refused switch says why, and stays as the server has it.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "openDetection", .once = true});
  Tap("list/0/btn_open");
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  EXPECT_TRUE(ModeNamed("外出设防模式")->opened);

  // Late, it is deleted once however often the delete is confirmed, and nothing says it was not there.
  Wait(3);
  ConfirmAgainWhileSlow("deleteDetection", "list/2/deleteButton", 8);
  EXPECT_EQ(cloud().Requests("deleteDetection").size(), 1U);
  EXPECT_FALSE(Shows("text=该设防模式已被删除"));
  EXPECT_FALSE(ModeNamed("客厅设防"));
  EXPECT_FALSE(Shows("text=客厅设防"));
}

TEST_F(Security, TheDetectorsOfAModeAreSentOnConfirmAndTheModesGoAtLogout) {
  OpenModes();
  Tap("list/0/nameText");
  EXPECT_EQ(Top(), "CModuleSecurityDetail");
  EXPECT_EQ(TextOf("subtitle"), "当外出设防模式开启时，会触发以下设备报警");
  ScrollUntil("list", "text=入户门");
  EXPECT_TRUE(Shows("text=人体感应器"));
  Shot("CModuleSecurityDetail");
  Tap("list/0/btn_open");
  Tap("confirmButton");
  const Json sent = cloud().LastRequest("editDetection");
  EXPECT_EQ(json::Text(sent, "detectionId"), "mode-outdoor");
  EXPECT_EQ(json::Array(sent, "excludeDevices").size(), 1U);
  EXPECT_EQ(Top(), "CModuleSecurity");

  // A list that is no list is ignored: the modes stay as the server last pushed them.
  cloud().Push(sim().account(), "onDetectionList", R"({"modes": "none"})"_json);
  Wait(0.1);
  EXPECT_TRUE(Shows("text=外出设防模式"));

  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  EXPECT_FALSE(CDataOtherDector::dectionModelList().has_value());
}

// A reviewer of the edition that shows them signs in to the modes, which the app feeds itself.
TEST_F(Security, AReviewerOfKelumiSignsInToTheModes) {
  Start({{"PACKAGE_NAME", "kelumi"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin("1", "1");
  UntilScreen(screen::CModuleSecurity);
  EXPECT_TRUE(cloud().Requests("login").empty());
  EXPECT_TRUE(Shows("text=外出设防模式"));
  EXPECT_TRUE(Shows("text=睡眠设防模式"));
  EXPECT_EQ(CDataOtherDector::dectionModelList()->size(), 2U);
  Shot("CModuleSecurity-review");
}

TEST_F(Security, TheLastDetectorRowAddsABodySensor) {
  OpenModes();
  Tap("list/1/nameText");
  ScrollUntil("list", "text=添加人体传感器");
  Shot("CModuleSecurityDetail-add");
  Tap("text=添加人体传感器");
  EXPECT_EQ(Top(), "CModuleAddSmartDeviceView");
  EXPECT_EQ(json::Text(SetupContext::o().Data(), "e_model"), "humanDetection_ha_dabrine");
}

}  // namespace
}  // namespace domovane

namespace domovane {
namespace {

class Detectors : public Journey {
 protected:
  void OpenPanel(const std::string& id) {
    SignIn();
    Open(screen::CModuleDectorSetting, CDataControl::o().ParamFor(*CDataMainData::o().GetDeviceByID(id)));
  }
};

TEST_F(Detectors, ADoorSensorShowsItsStateAndSoundsItsAlarm) {
  OpenPanel("entry-door-sensor");
  EXPECT_TRUE(Shows("text=门已关闭"));
  EXPECT_EQ(PageOf("n178/n179"), "closed");
  EXPECT_TRUE(Shows("n179"));
  Tap("n178/n190");
  EXPECT_EQ(
      cloud().LastRequest("remoteControll"),
      R"({"deviceId": "entry-door-sensor", "props": [{"name": "alarm", "method": "set", "value": 1}]})"_json);
  Tap("n178/n191");
  EXPECT_EQ(json::Get(json::Array(cloud().LastRequest("remoteControll"), "props").at(0), "value"), Json(0));

  Sim("door entry-door-sensor open");
  EXPECT_EQ(PageOf("n178/n179"), "open");
  Shot("CModuleDectorSetting-open");
  // Another device, a number in place of text and no list at all change nothing.
  for (
      const char* push :
      {R"({"devices": [{"_id": "other", "e_type": "gateMagnetic", "props": {"triggerStatus": "0"}}]})",
       R"({"devices": [{"_id": "entry-door-sensor", "e_type": "gateMagnetic", "props": {"triggerStatus": 0}}]})",
       R"({"devices": {"_id": "entry-door-sensor"}})"}) {
    cloud().Push(sim().account(), "onDeviceStatusData", *json::Parse(push));
    Wait(0.1);
    EXPECT_EQ(PageOf("n178/n179"), "open") << push;
  }
}

TEST_F(Detectors, ABodySensorLooksTriggeredForAMoment) {
  OpenPanel("bedroom-motion");
  EXPECT_TRUE(Shows("text=暂无人员活动"));
  EXPECT_FALSE(Shows("text=门已关闭"));
  cloud().Push(sim().account(), "onDeviceOperation", R"({"deviceId": "bedroom-motion"})"_json);
  Wait(0.1);
  EXPECT_EQ(PageOf("n178/n178"), "triggered");
  Wait(1.1);
  EXPECT_EQ(PageOf("n178/n178"), "idle");
  // The sensor's own report tells the phone as well.
  Sim("motion bedroom-motion");
  Wait(0.1);
  EXPECT_EQ(PageOf("n178/n178"), "triggered");
}

}  // namespace
}  // namespace domovane
