// Body-sensor linkages: the editor, its conditions and sensors, and the runs that movement starts.
#include "automation/model/body_sensor.h"
#include "editing/model/editing_state.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class Linkages : public Journey {
 protected:
  void OpenNewLinkage() {
    SignIn();
    Tap("tab_4");
    Tap("text=添加");
    Tap("addBodySensor");
  }

  void AddLampAction() {
    ScrollUntil("thelist", "text=添加动作或限制");
    Tap("text=添加动作或限制");
    Tap("text=单个设备");
    EXPECT_EQ(Top(), "CModuleBodySensorAddDeviceSecond");
    EXPECT_EQ(cloud().LastRequest("getHumanDetectionControlItems"), R"({"homeId": "home"})"_json);
    Tap("text=落地灯");
    Tap("text=开关");
    Tap("text=打开");
  }

  void PickCondition(const std::string& name) {
    Tap("checkbox");
    Tap("text=" + name);
  }

  static const DModelStudy& draft() { return *CDataVoiceStudy::o().GetStudyData(); }
  JsonObject SentLinkage() { return json::Object(cloud().LastRequest("study"), "studyData"); }
  std::string LampStatus() {
    return json::Text(json::Object(sim().homes().Device("floor-lamp"), "props"), "status");
  }
};

TEST_F(Linkages, QuietForFiveMinutesTurnsTheLampOnAndBackIsAskedOnlyAfterChanges) {
  OpenNewLinkage();
  EXPECT_EQ(Top(), "CModuleBodySensor");
  EXPECT_EQ(TextOf("checkbox/title"), "有人移动");
  EXPECT_FALSE(Shows("checkbutton"));
  // Freshly opened, the linkage counts as unchanged.
  Tap("backButton");
  EXPECT_NE(Top(), "CModuleBodySensor");
  Tap("addBodySensor");

  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请设置人体传感器"));
  Tap("text=添加人体传感器");
  EXPECT_EQ(Top(), "CModuleGeneralSelected");
  Tap("text=人体感应器");
  EXPECT_EQ(Top(), "CModuleBodySensor");
  EXPECT_TRUE(Shows("text=人体感应器"));
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请设置匹配指令"));
  Wait(3.5);

  PickCondition("10分钟无人移动");
  Shot("CModuleBodySensor-quiet");
  Tap("checkbutton");
  EXPECT_EQ(draft().triggerItems.at(0)->props.at(1).value, Json("1"));
  // Movement itself needs no way back.
  PickCondition("有人移动");
  EXPECT_FALSE(Shows("checkbutton"));
  EXPECT_EQ(draft().triggerItems.at(0)->props.at(1).value, Json("0"));
  PickCondition("5分钟无人移动");
  Tap("checkbutton");
  AddLampAction();
  Shot("CModuleBodySensor-filled");

  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  const JsonObject sent = SentLinkage();
  EXPECT_EQ(json::Int(sent, "type"), DModelStudy::kBodySensorLinkage);
  const JsonArray& triggers = json::Array(sent, "triggerItems");
  ASSERT_EQ(triggers.size(), 2U);
  const JsonArray& props = json::Array(triggers[0], "props");
  EXPECT_EQ(json::Text(props.at(0), "name"), "notTrigger5");
  EXPECT_EQ(json::Text(props.at(0), "nameDesc"), "5分钟无人移动");
  EXPECT_EQ(json::Text(props.at(1), "name"), "autoRecovery");
  EXPECT_EQ(json::Text(props.at(1), "value"), "1");
  EXPECT_EQ(json::Int(triggers[1], "type"), CStudyConsts::TYPE_BODY_SENSOR);
  EXPECT_EQ(json::Text(triggers[1], "deviceId"), "bedroom-motion");

  Sim("motion bedroom-motion");
  Wait(4 * 60);
  Sim("motion bedroom-motion");
  Wait(4 * 60);
  EXPECT_EQ(LampStatus(), "0");
  Wait(61);
  EXPECT_EQ(LampStatus(), "1");
  // With auto-recovery the next movement switches the lamp back.
  Sim("motion bedroom-motion");
  Wait(1);
  EXPECT_EQ(LampStatus(), "0");
}

TEST_F(Linkages, TheControlledDevicesComeUnderTheRoomsClimateAndItsReadingsOnlyShow) {
  OpenNewLinkage();
  Tap("text=添加动作或限制");
  Tap("text=单个设备");
  EXPECT_EQ(Top(), "CModuleBodySensorAddDeviceSecond");
  EXPECT_EQ(TextOf("list_device/0/text_temperature"), "23");
  EXPECT_EQ(TextOf("list_device/0/text_humidity"), "55");
  EXPECT_TRUE(Shows("text=落地灯"));
  Sim("sensor unit-living 26.5 40");
  Wait(0.1);
  EXPECT_EQ(TextOf("list_device/0/text_temperature"), "26");
  ScrollUntil("list_device", "text=房间温度");
  Tap("text=房间温度");
  EXPECT_TRUE(Shows("text=房间的读数只能查看，不能由人体感应联动控制"));
  EXPECT_EQ(Top(), "CModuleBodySensorAddDeviceSecond");

  // It opens on its first room again, whichever was looked at last.
  Tap("text=主卧");
  EXPECT_FALSE(Shows("text=落地灯"));
  Tap("backButton");
  Tap("text=添加动作或限制");
  Tap("text=单个设备");
  EXPECT_TRUE(Shows("text=落地灯"));
}

// Each action of a stored linkage takes the row of its kind, and a condition that the server no longer
// offers shows by its key, with the switch as it was.
TEST_F(Linkages, AStoredLinkageShowsEachActionInItsOwnRow) {
  sim().account().List("studies").push_back(R"({"_id": "hall", "homeId": "home", "type": 3,
    "triggerItems": [{"type": 1, "props": [{"name": "notTrigger30", "method": "set", "nameDesc": "30分钟无人移动"},
                                           {"name": "autoRecovery", "method": "set", "value": "1"}]},
                     {"type": 8, "deviceId": "bedroom-motion", "deviceType": "humanDetection"}],
    "items": [{"type": 6, "delayTime": 5000}, {"type": 4, "targetSentence": "看书时间"},
              {"type": 1, "deviceId": "floor-lamp",
               "props": [{"name": "status", "value": "1", "nameDesc": "开关", "valueDesc": "打开"}]}]})"_json);
  SignIn();
  Tap("tab_4");
  DelayOnce("getHumanDetectionTriggerProps", 8);
  Tap("text:30分钟无人移动");
  EXPECT_EQ(Top(), "CModuleBodySensor");
  // Until the conditions come it reads by its own label, with nothing to tap below.
  Wait(6);
  EXPECT_EQ(TextOf("checkbox/title"), "30分钟无人移动");
  EXPECT_FALSE(Shows("text=人体感应器"));
  Wait(3);
  EXPECT_EQ(TextOf("checkbox/title"), "notTrigger30");
  EXPECT_FALSE(Shows("checkbutton"));
  ScrollUntil("thelist", "text=落地灯");
  EXPECT_TRUE(Shows("text=5秒"));
  EXPECT_TRUE(Shows("text=看书时间"));
  Shot("CModuleBodySensor-stored");
  // Opened, it is unchanged.
  Tap("backButton");
  EXPECT_NE(Top(), "CModuleBodySensor");
}

// The auto-recovery switch of a stored quiet condition shows, and turning it alone is no change that leaving
// asks about: back leaves, and nothing is saved.
TEST_F(Linkages, TurningAutoRecoveryAloneLeavesWithoutAQuestion) {
  sim().account().List("studies").push_back(R"({"_id": "quiet", "homeId": "home", "type": 3,
    "triggerItems": [{"type": 1, "props": [{"name": "notTrigger5", "method": "set", "nameDesc": "5分钟无人移动"},
                                           {"name": "autoRecovery", "method": "set", "value": "0"}]},
                     {"type": 8, "deviceId": "bedroom-motion", "deviceType": "humanDetection"}],
    "items": [{"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}]})"_json);
  SignIn();
  Tap("tab_4");
  Tap("text:5分钟无人移动");
  EXPECT_EQ(Top(), "CModuleBodySensor");
  Tap("checkbutton");
  EXPECT_EQ(draft().triggerItems.at(0)->props.at(1).value, Json("1"));
  Tap("backButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_TRUE(cloud().Requests("study").empty());
}

// Only one model of sensor tells light from dark: without it the brightness condition asks before it saves.
TEST_F(Linkages, ABrightnessConditionAsksUnlessASensorTellsLight) {
  sim().homes().AddDevice("kitchen",
                          R"({"_id": "kitchen-motion", "e_name": "厨房感应器", "e_type": "humanDetection",
    "e_model": "humanDetection_ha_dabrine", "props": {"triggerStatus": "0"}})"_json.as_object());
  sim().account().List("studies").push_back(R"({"_id": "dark", "homeId": "home", "type": 3,
    "triggerItems": [{"type": 1, "props": [{"name": "darkTriggerStatus", "method": "set",
                                            "nameDesc": "有人移动且光线较暗"},
                                           {"name": "autoRecovery", "method": "set", "value": "0"}]},
                     {"type": 8, "deviceId": "kitchen-motion", "deviceType": "humanDetection"}],
    "items": [{"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}]})"_json);
  SignIn();
  Tap("tab_4");
  Tap("text:有人移动且光线较暗");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=您的传感器不支持亮度检测，确定要保存配置吗？"));
  Tap("content/cancelButton");
  EXPECT_EQ(Top(), "CModuleBodySensor");
  EXPECT_TRUE(cloud().Requests("study").empty());

  Tap("text=添加人体传感器");
  Tap("text=人体感应器");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_EQ(json::Array(SentLinkage(), "triggerItems").size(), 3U);
}

// Until the conditions come the lists stay empty, so nothing can be picked; their answer, however late,
// takes back no change made meanwhile.
TEST_F(Linkages, ALateConditionListIsWaitedForAndClearsNoChange) {
  DelayOnce("getHumanDetectionTriggerProps", 8);
  OpenNewLinkage();
  Wait(6);  // The busy indicator has given up.
  EXPECT_EQ(Top(), "CModuleBodySensor");
  EXPECT_FALSE(Shows("text=添加人体传感器"));
  EXPECT_FALSE(Shows("text=添加动作或限制"));
  Shot("CModuleBodySensor-waiting");
  // A picker of another screen writes into the working copy before the answer.
  auto sensor = std::make_shared<DModelStudyItem>();
  sensor->type = CStudyConsts::TYPE_BODY_SENSOR;
  sensor->deviceId = "bedroom-motion";
  CDataVoiceStudy::o().PutTrigger(sensor, nullptr);
  Wait(3);
  EXPECT_EQ(TextOf("checkbox/title"), "有人移动");
  EXPECT_TRUE(Shows("text=添加人体传感器"));
  EXPECT_TRUE(Shows("text=人体感应器"));
  ASSERT_EQ(draft().triggerItems.size(), 2U);
  EXPECT_EQ(draft().triggerItems[0]->props.at(0).name, "triggerStatus");
  Tap("backButton");
  EXPECT_TRUE(Shows("text=点击返回后，您的修改将不会保存。是否要直接返回？"));
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleVoiceStudyChoose");

  // Opened again with the answer late, and left before it: nothing to ask.
  TapWhileSlow("getHumanDetectionTriggerProps", "addBodySensor", 8);
  Tap("backButton");
  EXPECT_EQ(Top(), "CModuleVoiceStudyChoose");
  Wait(3);
}

// A save that the server is slow to answer is sent once, however often the button is tapped meanwhile; a
// refused one can be sent again.
TEST_F(Linkages, ASlowSaveIsSentOnce) {
  OpenNewLinkage();
  Tap("text=添加人体传感器");
  Tap("text=人体感应器");
  AddLampAction();
  const std::size_t stored = sim().account().List("studies").size();
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "study", .once = true});
  AllowLog("study");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleBodySensor");
  DelayOnce("study", 8);
  Wait(3);
  Tap("confirmButton");
  Wait(6);  // The busy indicator has given up, the answer has not come.
  Tap("confirmButton");
  Wait(4);
  EXPECT_EQ(cloud().Requests("study").size(), 2U);
  EXPECT_EQ(sim().account().List("studies").size(), stored + 1);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The controlled devices of the last answer are shown first when the picker opens again, but only in the
// home that they belong to: in another, a refused answer leaves the picker empty.
TEST_F(Linkages, TheLastControlledDevicesShowOnlyInTheirOwnHome) {
  OpenNewLinkage();
  Tap("text=添加动作或限制");
  Tap("text=单个设备");
  EXPECT_TRUE(Shows("text=落地灯"));
  Tap("backButton");
  Tap("backButton");
  EXPECT_EQ(Top(), "CModuleVoiceStudyChoose");

  OpenHouse("studio");
  Tap("tab_4");
  Tap("text=添加");
  Tap("addBodySensor");
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "getHumanDetectionControlItems", .once = true});
  Tap("text=添加动作或限制");
  Tap("text=单个设备");
  EXPECT_EQ(Top(), "CModuleBodySensorAddDeviceSecond");
  EXPECT_TRUE(Shows("text=获取触发技能的设备列表失败!"));
  EXPECT_FALSE(Shows("text=客厅"));
  EXPECT_FALSE(Shows("text=落地灯"));
}

TEST_F(Linkages, WithoutTheServersConditionsTheBuiltInOnesServe) {
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "getHumanDetectionTriggerProps", .once = true});
  OpenNewLinkage();
  EXPECT_EQ(TextOf("checkbox/title"), "有人移动");
  const auto& offered = CDataBodySensor::o().moveProps().list;
  ASSERT_EQ(offered.size(), 5U);
  EXPECT_EQ(offered[4].cnName, "10分钟无人移动");
  EXPECT_EQ(draft().triggerItems.at(0)->props.at(0).name, "triggerStatus");

  Tap("text=添加人体传感器");
  Tap("text=人体感应器");
  Tap("text=人体感应器");
  EXPECT_EQ(Top(), "CModuleGeneralSelected");
  Back();
  ScrollUntil("thelist", "text=人体感应器");
  Tap("thelist/1/deleteButton");
  Tap("content/confirmButton");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请设置人体传感器"));
  Tap("backButton");
  EXPECT_TRUE(Shows("text=点击返回后，您的修改将不会保存。是否要直接返回？"));
}

}  // namespace
}  // namespace domovane
