// Skills: the editor, the pickers of the trigger, and the runs that the trigger starts in the simulator.
#include "automation/model/skill_service.h"
#include "automation/model/skill_trigger.h"
#include "base/log.h"
#include "editing/model/editing_state.h"
#include "editing/model/study_list.h"
#include "home/model/cache/main_data.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class Skills : public Journey {
 protected:
  void SignInToANewSkill() {
    SignIn();
    OpenNewSkill();
  }

  static const DModelStudy& draft() { return *CDataVoiceStudy::o().GetStudyData(); }
  static JsonObject SentSkill(sim::Cloud& cloud) {
    return json::Object(cloud.LastRequest("study"), "studyData");
  }
  static JsonObject SentTrigger(sim::Cloud& cloud) {
    return json::Object(json::Array(SentSkill(cloud), "triggerItems").at(0), "");
  }
  static std::string LampStatus(sim::Simulator& sim) {
    return json::Text(json::Object(sim.homes().Device("floor-lamp"), "props"), "status");
  }
};

TEST_F(Skills, ADoorSkillIsMadeSavedListedAndRun) {
  SignInToANewSkill();
  EXPECT_EQ(Top(), "CModuleSkillDetail");
  EXPECT_EQ(PageOf("n30"), "empty");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请设置触发技能"));
  Wait(3.5);  // The pickers' pictures without the tip.

  Tap("n30/n119");
  EXPECT_EQ(Top(), "CModuleSkillAddDevice");
  EXPECT_EQ(cloud().LastRequest("getCanTriggerItems"), R"({"homeId": "home"})"_json);
  Shot("CModuleSkillAddDevice");
  Tap("text=入户门");
  EXPECT_EQ(Top(), "CModuleSkillFirst");
  Tap("text=门磁");
  EXPECT_EQ(Top(), "CModuleSkillSecond");
  Tap("text=打开");
  EXPECT_EQ(Top(), "CModuleSkillDetail");
  EXPECT_EQ(TextOf("n30/nameText"), "如果 入户门门磁打开");
  EXPECT_EQ(PageOf("n30"), "set");
  const ui::Rect card = Find("n30")->rect;
  const ui::Rect words = Find("n30/nameText")->rect;
  EXPECT_NEAR(card.y + card.height, words.y + words.height + 24, 1) << "the hidden prompt takes no room";
  // Picking only a trigger is no change that the back key asks about.
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请设置匹配指令"));
  Wait(3);  // The toast goes before the next pages are pictured.

  AddLampAction();
  EXPECT_EQ(TextOf("skillSentence"), "如果 入户门门磁打开 就 落地灯 开关 打开");
  Shot("CModuleSkillDetail-filled");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  const JsonObject sent = SentSkill(cloud());
  EXPECT_EQ(json::Int(sent, "type"), DModelStudy::kDeviceSkill);
  EXPECT_EQ(json::Text(sent, "homeId"), "home");
  EXPECT_EQ(json::Get(sent, "triggerItems"), R"([{"_id": null, "type": 0, "deviceId": "entry-door-sensor",
    "deviceType": "gateMagnetic", "props": [{"_id": null, "name": "triggerStatus", "value": "1", "method": "set",
    "nameDesc": "门磁", "valueDesc": "打开"}], "homeGridId": null, "homeId": null, "targetSentence": null,
    "delayTime": 0, "deviceSerial": null, "targetStudyId": null}])"_json);

  // Listed by its trigger, with its action beneath.
  EXPECT_TRUE(Shows("text=如果 入户门门磁打开"));
  EXPECT_TRUE(Shows("text=落地灯 开关 打开"));
  EXPECT_EQ(LampStatus(sim()), "0");
  Sim("door entry-door-sensor close");
  Wait(1);
  EXPECT_EQ(LampStatus(sim()), "0");
  Sim("door entry-door-sensor open");
  Wait(1);
  EXPECT_EQ(LampStatus(sim()), "1");
}

// A save answered after its editor was left neither closes the next editor nor frees that one's own save for
// a second tap; the list still learns of it.
TEST_F(Skills, ASaveAnsweredAfterItsEditorWasLeftLeavesTheNextEditorAndItsSaveAlone) {
  sim().account().List("studies").push_back(R"({"_id": "door-lamp", "homeId": "home", "type": 1,
    "triggerItems": [{"deviceId": "entry-door-sensor", "deviceType": "gateMagnetic",
                      "props": [{"name": "triggerStatus", "value": "1", "nameDesc": "门磁", "valueDesc": "打开"}]}],
    "items": [{"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}]})"_json);
  SignIn();
  Tap("tab_4");
  DelayOnce("study", 12);
  Tap("text=如果 入户门门磁打开");
  Tap("n30/deleteButton");
  Tap("n30/n119");
  Tap("text=入户门");
  Tap("text=门磁");
  Tap("text=关闭");
  Tap("confirmButton");
  Wait(6);
  Tap("backButton");
  Tap("content/confirmButton");
  ASSERT_EQ(Top(), "CModuleMainIndex");

  Tap("text=如果 入户门门磁打开");
  ExpectOwnSaveAnswersItself("study", "CModuleSkillDetail", screen::CModuleMainIndex, [] {
    EXPECT_EQ(CDataVoiceStudyList::o().GetSingleData("door-lamp")->TriggerShow(), "如果 入户门门磁关闭");
  });
}

// Answered once the user has gone to another house, the skill is not listed among that house's records.
TEST_F(Skills, ASaveAnsweredInAnotherHouseIsNotListedThere) {
  SignInToANewSkill();
  Tap("n30/n119");
  Tap("text=入户门");
  Tap("text=门磁");
  Tap("text=打开");
  AddLampAction();
  TapWhileSlow("study", "confirmButton", 12);
  Tap("backButton");
  Tap("content/confirmButton");
  Back();
  CDataMainData::o().switchHouse("studio");
  Wait(8);
  EXPECT_EQ(cloud().Requests("study").size(), 1U);
  EXPECT_TRUE(CDataVoiceStudyList::o().GetListData().empty());
  EXPECT_FALSE(Shows("text=如果 入户门门磁打开"));
}

TEST_F(Skills, AReadingIsComparedWithANumberWithinItsRange) {
  SignInToANewSkill();
  Tap("n30/n119");
  ScrollUntil("list_device", "text=房间温度");
  Tap("text=房间温度");
  EXPECT_EQ(Top(), "CModuleSkillInteger");
  EXPECT_EQ(TextOf("n32"), "23");
  EXPECT_EQ(TextOf("n33"), "温度数值（单位℃）");
  Shot("CModuleSkillInteger");
  for (const auto& [typed, tip] : {std::pair{"2.5", "请输入正确的数字"},
                                   {"abc", "请输入正确的数字"},
                                   {"-21", "输入的数值太小"},
                                   {"61", "输入的数值太大"},
                                   {" ", "请输入数值"}}) {
    Type("n32", typed);
    Tap("n36");
    EXPECT_TRUE(Shows(std::string("text=") + tip)) << typed;
    EXPECT_EQ(Top(), "CModuleSkillInteger") << typed;
  }
  Type("n32", " +25 ");
  Tap("n36");
  EXPECT_EQ(Top(), "CModuleSkillDetail");
  EXPECT_EQ(TextOf("n30/nameText"), "如果 客厅温度高于25度");
  const DModelStudyProp condition = draft().triggerItems.at(0)->firstProp();
  EXPECT_EQ(condition.value, Json("25"));
  EXPECT_EQ(condition.method, ">");
  EXPECT_EQ(condition.valueDesc, "integer");

  // Edited again, the condition starts from its own number, whatever another record's trigger says.
  Tap("n30/n119");
  EXPECT_EQ(Top(), "CModuleSkillInteger");
  EXPECT_EQ(TextOf("n32"), "25");
  Tap("n35");
  EXPECT_EQ(TextOf("n32"), "0");
  Tap("back_btn");

  Tap("n30/deleteButton");
  EXPECT_EQ(PageOf("n30"), "empty");
  Tap("n30/n119");
  ScrollUntil("list_device", "text=天气");
  Tap("text=天气");
  Tap("text=晴天");
  Tap("text=结束");
  EXPECT_EQ(TextOf("n30/nameText"), "如果 晴天结束");
  EXPECT_EQ(ToJson(draft().triggerItems.at(0)->firstProp()),
            R"({"_id": null, "name": "weather", "value": 1.0, "method": "2", "nameDesc": "晴天结束",
                "valueDesc": "2"})"_json);
  cloud().ForgetRequests();
  Tap("n30/n119");
  EXPECT_EQ(Top(), "CModuleSkillFirst");
  EXPECT_TRUE(cloud().Requests("getCanTriggerItems").empty());
  Tap("backButton");

  AddLampAction();
  Tap("backButton");
  EXPECT_TRUE(Shows("text=点击返回后，您的修改将不会保存。是否要直接返回？"));
  Tap("content/cancelButton");
  Tap("confirmButton");
  EXPECT_EQ(json::Int(SentSkill(cloud()), "type"), DModelStudy::kWeatherSkill);
  // The sun comes out and goes: the skill runs at its end.
  Sim("weather home 晴 24");
  Wait(1);
  EXPECT_EQ(LampStatus(sim()), "0");
  Sim("weather home 小雨 15");
  Wait(1);
  EXPECT_EQ(LampStatus(sim()), "1");
}

// A device's number condition opens again on what the device can report, and from there on its number.
TEST_F(Skills, ADevicesNumberConditionOpensOnItsProperties) {
  sim().account().List("studies").push_back(R"({"_id": "balcony-warm", "homeId": "home", "type": 1,
    "triggerItems": [{"deviceId": "balcony-sensor", "deviceType": "temperatureHumidity",
                      "props": [{"name": "temperature", "method": "<", "value": "25", "nameDesc": "温度",
                                 "valueDesc": "integer"}]}],
    "items": [{"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}]})"_json);
  SignIn();
  Tap("tab_4");
  ScrollUntil("list", "text=如果 温湿度计温度低于25度");
  Tap("text=如果 温湿度计温度低于25度");
  Tap("n30/n119");
  EXPECT_EQ(Top(), "CModuleSkillFirst");
  EXPECT_TRUE(Shows("text=湿度"));
  Tap("text=温度");
  EXPECT_EQ(Top(), "CModuleSkillInteger");
  EXPECT_EQ(TextOf("n32"), "25");
  // The comparison starts at its first whatever the condition had; a trigger written anew is no change that
  // leaving asks about.
  EXPECT_EQ(TextOf("cbxFrequency/title"), "高于");
  Type("n32", "27");
  Tap("n36");
  EXPECT_EQ(TextOf("n30/nameText"), "如果 温湿度计温度高于27度");
  Tap("backButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The debug key that pushes a stored skill to its devices: one push at a time, whose answer speaks only to
// the editor that asked.
TEST_F(Skills, ADebugPushIsSentOnceAndItsLateAnswerStaysWithItsEditor) {
  sim().account().List("studies").push_back(R"({"_id": "door-lamp", "homeId": "home", "type": 1,
    "triggerItems": [{"deviceId": "entry-door-sensor", "deviceType": "gateMagnetic",
                      "props": [{"name": "triggerStatus", "method": "set", "value": "1", "nameDesc": "门磁",
                                 "valueDesc": "打开"}]}],
    "items": [{"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}]})"_json);
  SignIn();
  CLog::SetDebug(true);
  struct DebugOff {
    ~DebugOff() { CLog::SetDebug(false); }
  } debugOff;
  Tap("tab_4");
  Tap("text=如果 入户门门磁打开");
  Tap("pushDeviceButton");
  EXPECT_TRUE(Shows("text=推送成功"));
  EXPECT_EQ(cloud().LastRequest("pushStudyToDevice"), R"({"studyId": "door-lamp"})"_json);
  Wait(3.5);

  cloud().ForgetRequests();
  DelayOnce("pushStudyToDevice", 8);
  Tap("pushDeviceButton");
  Wait(6);  // The busy indicator has given up.
  Tap("pushDeviceButton");
  EXPECT_EQ(cloud().Requests("pushStudyToDevice").size(), 1U);
  Tap("backButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  Wait(3);  // The answer has come.
  EXPECT_FALSE(Shows("text=推送成功"));
}

TEST_F(Skills, ABadCatalogueAndAGoneTriggerOfferNothing) {
  sim().account().List("studies").push_back(R"({"_id": "old-skill", "homeId": "home", "type": 1,
    "triggerItems": [{"deviceId": "gone", "deviceType": "gateMagnetic", "props": [{"name": "triggerStatus"}]}],
    "items": [{"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}]})"_json);
  SignIn();
  Tap("tab_4");
  Tap("text=触发设备已被删除");
  EXPECT_EQ(Top(), "CModuleSkillDetail");
  Tap("n30/n119");
  EXPECT_TRUE(Shows("text=触发设备已不在这个家里，请重新选择触发条件"));
  EXPECT_EQ(Top(), "CModuleSkillDetail");
  Wait(3.5);

  cloud().Override("getCanTriggerItems", R"({"code": 200, "data": {"items": [
    {"type": "centerBox"},
    {"type": "gateMagnetic", "extraInfo": {"grid": {"id": "no-such-room"}, "device": {"_id": "a"}}},
    {"type": "strange", "extraInfo": {"grid": {"id": "kitchen"}, "device": {"_id": "b", "e_name": "怪东西"}}},
    {"type": "light_slave", "props": [], "extraInfo": {"grid": {"id": "kitchen"},
     "device": {"_id": "gone-slave", "e_name": "辅灯", "isOnline": true}}}]}})"_json);
  Tap("n30/deleteButton");
  Tap("n30/n119");
  EXPECT_TRUE(Shows("text=厨房"));
  EXPECT_TRUE(Shows("text=怪东西"));
  EXPECT_TRUE(Shows("text=辅灯"));
  Tap("text=怪东西");
  EXPECT_TRUE(Shows("text=这个设备没有可以触发技能的状态"));
  Shot("CModuleSkillFirst-empty");
  Back();
  Back();

  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getCanTriggerItems", .once = true});
  Tap("n30/n119");
  EXPECT_TRUE(Shows("text=获取触发技能的设备列表失败!"));
}

// The editor opens the picker of its trigger on the catalogue that it asked for, once for each ask, and a
// catalogue that the trigger picker asked for opens nothing when it comes after the user has left that
// picker.
TEST_F(Skills, ACatalogueOpensTheTriggersPickerOnlyForTheEditorsOwnAsk) {
  SignInToANewSkill();
  const auto pickTheDoor = [&] {
    Tap("text=入户门");
    Tap("text=门磁");
    Tap("text=打开");
    EXPECT_EQ(Top(), "CModuleSkillDetail");
  };
  Tap("n30/n119");
  pickTheDoor();

  // Asked twice, the first answer late: the second opens the picker, and the first, after it, nothing.
  DelayOnce("getCanTriggerItems", 8);
  Tap("n30/n119");
  Wait(6);  // The busy indicator has given up.
  Tap("n30/n119");
  EXPECT_EQ(Top(), "CModuleSkillSecond");
  Tap("backButton");
  Wait(3);
  EXPECT_EQ(Top(), "CModuleSkillDetail");

  // The trigger picker's own late catalogue, after a trigger was picked from the one that it had.
  Tap("n30/deleteButton");
  TapWhileSlow("getCanTriggerItems", "n30/n119", 8);
  pickTheDoor();
  Wait(3);
  EXPECT_EQ(Top(), "CModuleSkillDetail");
  EXPECT_EQ(TextOf("n30/nameText"), "如果 入户门门磁打开");
}

// A catalogue that one home's editor asked for, answered after the editor has closed, is not the next home's.
TEST_F(Skills, ALateCatalogueOfOneHomeFillsNoPickerInTheNext) {
  SignInToANewSkill();
  DelayOnce("getCanTriggerItems", 8);
  Tap("n30/n119");
  Wait(6);  // The busy indicator has given up.
  Tap("backButton");
  Tap("backButton");
  Wait(3);  // The answer has come.
  OpenHouse("studio");
  OpenNewSkill();
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getCanTriggerItems", .once = true});
  Tap("n30/n119");
  EXPECT_EQ(Top(), "CModuleSkillAddDevice");
  EXPECT_FALSE(Shows("text=客厅"));
  EXPECT_FALSE(Shows("text=入户门"));
  EXPECT_TRUE(CDataSkill::o().skillModel().items.empty());
}

// The simulator runs a stored skill when a unit's reading crosses into its comparison or the weather begins
// or ends, and keeps a skill to its weather limit.
TEST_F(Skills, AReadingTheWeatherAndAWeatherLimitRunTheirSkills) {
  const auto lampOn =
      R"([{"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}])"_json;
  JsonArray& studies = sim().account().List("studies");
  studies.push_back(JsonObject{{"_id", "warm"},
                               {"homeId", "home"},
                               {"type", 1},
                               {"items", lampOn},
                               {"triggerItems", R"([{"deviceId": "unit-living", "deviceType": "terminal",
                                 "props": [{"name": "temperature", "method": ">", "value": "25"}]}])"_json}});
  studies.push_back(JsonObject{{"_id", "rain-ends"},
                               {"homeId", "home"},
                               {"type", 2},
                               {"items", lampOn},
                               {"triggerItems", R"([{"type": 2, "deviceType": "weather",
                                 "props": [{"name": "weather", "method": "2", "value": 3}]}])"_json}});
  studies.push_back(
      JsonObject{{"_id", "door-in-snow"},
                 {"homeId", "home"},
                 {"type", 1},
                 {"items", lampOn},
                 {"filterItems", R"([{"type": 2, "weather": 16}])"_json},
                 {"triggerItems", R"([{"deviceId": "entry-door-sensor", "deviceType": "gateMagnetic",
                                 "props": [{"name": "triggerStatus", "method": "set", "value": "1"}]}])"_json}});
  SignIn();
  const auto lampAfter = [&](const std::string& command) {
    Sim("device set floor-lamp status 0");
    Sim(command);
    Wait(1);
    return LampStatus(sim());
  };
  EXPECT_EQ(lampAfter("sensor unit-living 24 50"), "0");
  EXPECT_EQ(lampAfter("sensor unit-living 26 50"), "1");
  // Staying warm is no new crossing.
  EXPECT_EQ(lampAfter("sensor unit-living 27 50"), "0");

  EXPECT_EQ(lampAfter("weather home 小雨 15"), "0");  // Its beginning.
  EXPECT_EQ(lampAfter("weather home 晴 24"), "1");    // Its end.

  EXPECT_EQ(lampAfter("door entry-door-sensor open"), "0");
  Sim("weather home 小雪 -2");
  EXPECT_EQ(lampAfter("door entry-door-sensor open"), "1");
}

TEST(SkillTriggers, NumbersAndTheWeatherItem) {
  for (const auto& [typed, number] :
       std::initializer_list<std::pair<const char*, std::optional<int>>>{{"25", 25},
                                                                         {" +25 ", 25},
                                                                         {"-3", -3},
                                                                         {"+-3", std::nullopt},
                                                                         {"2.5", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"99999999999", std::nullopt},
                                                                         {"1e3", std::nullopt}}) {
    EXPECT_EQ(ParseWholeNumber(typed), number) << typed;
  }
  DModelSkillProp range{.cnName = "亮度", .min = 10, .max = 20};
  EXPECT_EQ(CheckNumber(range, 10), "");
  EXPECT_EQ(CheckNumber(range, 20), "");
  EXPECT_EQ(CheckNumber(range, 9), "输入的数值太小");
  EXPECT_EQ(CheckNumber(range, 21), "输入的数值太大");
  EXPECT_EQ(NumberHint(range), "亮度数值");
  range.max = 5;
  EXPECT_NE(CheckNumber(range, 7), "");

  // The catalogue carries a unit's Wi-Fi password and a camera's code, which no log may show.
  const std::string logged = MaskSecrets(
      R"({"items": [{"extraInfo": {"terminal": {"passwd": "wifi-secret"}, "ysDevice": {"validateCode": "QWERTY"}}}]})");
  EXPECT_EQ(logged.find("wifi-secret"), std::string::npos);
  EXPECT_EQ(logged.find("QWERTY"), std::string::npos);

  // A detector that fires by itself is named by its own id and its camera's serial.
  const auto detector = FromJson<DModelSkillItem>(R"({"type": "ysDeviceDetector", "extraInfo": {"ysDetector":
    {"_id": "det-1", "deviceSerial": "CAM-9", "location": "阳台"}}})"_json);
  const DModelSkillProp fired{.type = "none", .name = "alarm", .cnName = "报警"};
  EXPECT_EQ(ToJson(*NoneTrigger(detector, fired)), R"({"_id": null, "type": 0, "deviceId": "det-1",
    "deviceType": "ysDeviceDetector", "props": [{"_id": null, "name": "alarm", "value": null, "method": "set",
    "nameDesc": null, "valueDesc": "报警"}], "homeGridId": null, "homeId": null, "targetSentence": null,
    "delayTime": 0, "deviceSerial": "CAM-9", "targetStudyId": null})"_json);

  const auto first = CDataSkill::GetWeatherDModelSkillItem();
  const auto second = CDataSkill::GetWeatherDModelSkillItem();
  ASSERT_EQ(first->props.size(), 5U);
  EXPECT_EQ(first->props[4].cnName, "雾霾");
  EXPECT_EQ(first->props[4].value, 5.0);
  EXPECT_EQ(first->props[0].enumList[1].value, Json(2));
  first->props[0].enumList.clear();
  EXPECT_EQ(second->props[0].enumList.size(), 2U);
}

}  // namespace
}  // namespace domovane
