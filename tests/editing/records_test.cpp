// The automation record: its form on the wire, and its words in the lists and rows.
#include "editing/model/editing_state.h"
#include "editing/model/instruction_actions.h"
#include "editing/model/study_list.h"
#include "editing/model/study_text.h"
#include "home/model/cache/main_data.h"
#include "tests/support/journey.h"
#include "voice/model/control_manager.h"

namespace domovane {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// Malformed JSON throws at value(), so a mistake in a test's text ends that test and does not pass
// as an empty record.
template <class Record>
Record Read(const std::string& text) {
  return FromJson<Record>(json::Parse(text).value());
}

// The items are pasted between brackets: an empty string gives an empty list, and several objects
// separated by commas give several items.
DModelStudy WithList(const std::string& list, const std::string& items) {
  return Read<DModelStudy>("{\"" + list + "\": [" + items + "]}");
}

// Signing in loads the home whose devices and rooms the texts name. Tests that need no home use
// plain TEST and skip this.
class Records : public Journey {
  void SetUp() override { SignIn(); }
};

TEST(RecordJson, WritesEveryMemberWithNullForWhatIsNotSet) {
  // On reading, a null list becomes an empty one and a null entry is dropped. A filter item left
  // unset gets weekday 127, the sum of all seven day bits.
  const auto study = Read<DModelStudy>(R"({"items": [{"type": 6, "delayTime": 500}, null],
                                           "triggerItems": null, "filterItems": [{"type": 2}]})");
  EXPECT_EQ(ToJson(study), R"({
    "_id": null, "userId": null, "type": 0, "sentence": "", "key": null, "homeId": null, "target": null,
    "originSentence": "", "triggerItems": [],
    "items": [{"_id": null, "type": 6, "deviceId": null, "deviceType": null, "props": null,
               "homeGridId": null, "homeId": null, "targetSentence": null, "delayTime": 500,
               "deviceSerial": null, "targetStudyId": null}],
    "filterItems": [{"_id": null, "type": 2, "weekday": 127, "starttime": 0, "endtime": 0, "weather": 0}]
  })"_json);
}

TEST_F(Records, NameTheirFirstAction) {
  // The list must hold this record before the cases run, because a type 7 action finds its
  // target's sentence by id.
  CDataVoiceStudyList::o().SetSingleData(Read<StudyPtr>(R"({"_id": "nap", "sentence": "午睡"})"));
  // The delay of 1500 ms shows whole seconds, and 等 is added because more actions follow. A group
  // action says 打开 for the value 1, and type 42 falls back on its own targetSentence.
  for (const auto& [items, text] : Cases{
           {"", " "},
           {R"({"type": 6, "delayTime": 1500}, {}, {})", "1s等"},
           {R"({"type": 1, "deviceId": "gone"})", "设备不存在"},
           {R"({"type": 1, "deviceId": "living-ac"})", "空调 "},
           {R"({"type": 1, "deviceId": "living-ac", "props": [{"nameDesc": "温度", "valueDesc": "26"}]})",
            "空调 温度 26"},
           {R"({"type": 2, "deviceType": "aircondition", "props": [{"value": 1}]})", "打开所有空调"},
           {R"({"type": 3, "deviceType": "unheard-of"})", "关闭所有"},
           {R"({"type": 7, "targetStudyId": "nap"})", "执行 午睡"},
           {R"({"type": 7})", "执行的学习内容已被删除"},
           {R"({"type": 42, "targetSentence": "你好"})", "你好"},
       }) {
    EXPECT_EQ(ItemShow(WithList("items", items)), text) << items;
  }
}

TEST_F(Records, NameTheirTrigger) {
  // The deviceType matters to the lookup: living-ac exists, yet under ysDevice it counts as
  // deleted. A comparison value may be text or a number, "40" or 26. Where the first item names no
  // device, the type 8 items supply it, and a second one adds 等.
  for (const auto& [items, text] : Cases{
           {"", ""},
           {R"({"deviceId": "gone"})", "触发设备已被删除"},
           {R"({"deviceId": "living-ac", "deviceType": "ysDevice"})", "触发设备已被删除"},
           {R"({"deviceId": "living-ac"})", "如果 空调"},
           {R"({"deviceType": "weather", "props": [{"nameDesc": "下雨开始"}]})", "如果 下雨开始"},
           {R"({"deviceId": "living-tv", "props": [{"nameDesc": "开关", "valueDesc": "打开"}]})",
            "如果 电视开关打开"},
           {R"({"deviceId": "unit-living", "deviceType": "terminal",
                "props": [{"name": "humidity", "method": "<", "value": "40"}]})",
            "如果 客厅湿度低于40%"},
           {R"({"deviceId": "living-ac",
                "props": [{"name": "temperature", "method": ">", "value": 26, "valueDesc": "integer"}]})",
            "如果 空调温度高于26度"},
           {R"({"deviceId": "living-tv", "props": [
                {"name": "volume", "nameDesc": "音量", "method": "=", "value": "9", "valueDesc": "integer"}]})",
            "如果 电视音量等于9"},
           {R"({"props": [{"nameDesc": "有人移动"}]}, {"type": 8, "deviceId": "living-tv"})",
            "如果 电视 有人移动"},
           {R"({"props": [{"nameDesc": "有人移动"}]}, {"type": 8, "deviceId": "living-tv"}, {"type": 8})",
            "如果 电视等 有人移动"},
       }) {
    EXPECT_EQ(WithList("triggerItems", items).TriggerShow(), text) << items;
  }
  // With the argument 1 the leading 如果 is left out.
  EXPECT_EQ(WithList("triggerItems", R"({"deviceId": "living-ac"})").TriggerShow(1), "空调");
}

TEST_F(Records, NameTheRoomOfAGroupAction) {
  // Type 2 names its room, or says that the room is deleted. Type 3 leaves the room out of the
  // text even when a homeGridId is given. The text "1" means on, just as the number does in the
  // first-action cases.
  for (const auto& [item, text] : Cases{
           {R"({"type": 2, "homeGridId": "living", "deviceType": "aircondition", "props": [{"value": "1"}]})",
            "打开客厅所有空调"},
           {R"({"type": 2, "homeGridId": "gone", "deviceType": "aircondition"})",
            "关闭房间所有空调(房间已删除)"},
           {R"({"type": 3, "homeGridId": "living", "deviceType": "aircondition"})", "关闭所有空调"},
       }) {
    EXPECT_EQ(GroupActionText(Read<DModelStudyItem>(item)), text);
  }
}

TEST_F(Records, CaptureADevicesStateAndSayIt) {
  const auto capture = [](const char* id) {
    return DModelStudyItem::GenerateFromDevice(*CDataMainData::o().GetDeviceByID(id));
  };
  // An air conditioner that is on is described with its mode, wind and temperature; one that is
  // off with the closing alone.
  EXPECT_EQ(ControlManager::GetDeviceDetail(*capture("living-ac")), "打开空调，设置为制冷，中风，26℃。");
  EXPECT_EQ(ControlManager::GetDeviceDetail(*capture("bedroom-ac")), "关闭卧室空调。");
  EXPECT_EQ(ControlManager::GetDeviceDetail({.deviceId = "gone"}), "设备不存在");
  EXPECT_EQ(ToJson(capture("living-tv")->props), R"([
    {"_id": null, "name": "status", "value": "0", "method": "set", "nameDesc": null, "valueDesc": null}])"_json);
}

TEST_F(Records, OfALearntSentenceKeepOnlyDevicesThatStillExist) {
  // The devices arrive as a string that itself contains JSON. A studyId that is a number is not
  // taken over and leaves the field empty.
  const auto study = DModelVoiceStudy::GenerateWithJsonObject(
      {{"studyId", 7}, {"sentence", "开灯"}, {"devices", R"([{"_id": "gone"}, {"_id": "floor-lamp"}])"}});
  EXPECT_EQ(study.studyId, "");
  EXPECT_EQ(study.originSentence, "开灯");
  ASSERT_EQ(study.studyList.size(), 1U);
  // Writing the record out and reading it back must keep the device, so both directions have to
  // use the same string form.
  EXPECT_EQ(DModelVoiceStudy::GenerateWithJsonObject(study.ToJsonObject()).studyList.at(0)->_id,
            "floor-lamp");
}

TEST(RowText, OfDelays) {
  // Delays are in milliseconds. The two largest units are shown: 5,400,000 is 5400 s, or 1 h 30
  // min. A zero second unit stays after hours, and less than one second gives no text.
  EXPECT_EQ(DelayText(5'400'000), "1小时30分钟");
  EXPECT_EQ(DelayText(3'600'000), "1小时0分钟");
  EXPECT_EQ(DelayText(90'000), "1分钟30秒");
  EXPECT_EQ(DelayText(45'000), "45秒");
  EXPECT_EQ(DelayText(500), "");
}

TEST(RowText, OfLimits) {
  // Times are seconds of the day: 28800 / 3600 = 8, so 08:00, and 86399 is cut to 23:59. Weekdays
  // are bits from Sunday up: 65 = 1 + 64 is Sunday and Saturday, 62 is Monday to Friday, and 256
  // stands apart for legal working days. Weather is a mask as well, where 62 has every kind set
  // and so limits nothing, while 6 = 2 + 4 names two.
  for (const auto& [limit, text] : Cases{
           {R"({"type": 1})", "无时间限制"},
           {R"({"type": 1, "endtime": 86399})", "00:00-23:59"},
           {R"({"type": 1, "weekday": 62, "starttime": 28800, "endtime": 64800})", "周一到周五  08:00-18:00"},
           {R"({"type": 1, "weekday": 65})", "周日 周六 "},
           {R"({"type": 1, "weekday": 256})", "法定工作日 "},
           {R"({"type": 2, "weather": 62})", "无天气限制"},
           {R"({"type": 2, "weather": 6})", "天气为晴天、阴天"},
           {R"({"type": 2})", "天气"},
       }) {
    EXPECT_EQ(LimitText(Read<DModelStudyFilterItem>(limit)), text);
  }
}

TEST(InstructionValues, RunFromTheMinimumByTheRealStep) {
  const auto listed = [](double min, double max, double step) {
    std::string numbers;
    for (const auto& value : NumericValues({.min = min, .max = max, .step = step}))
      numbers += value.cnName + " ";
    return numbers;
  };
  EXPECT_EQ(listed(16, 17, 0.5), "16 16.5 17 ");
  // The maximum is not added when no step lands on it: after 3 comes 4.5, which is past 4.
  EXPECT_EQ(listed(0, 4, 1.5), "0 1.5 3 ");
  // In binary floating point three steps of 0.1 come out slightly above 0.3, so a bare comparison
  // with the maximum would lose the last value.
  EXPECT_EQ(listed(0, 0.3, 0.1), "0 0.1 0.2 0.3 ");
  // A step of zero or less counts as 1; used as given, it would never reach the maximum.
  EXPECT_EQ(listed(1, 3, 0), "1 2 3 ");
  EXPECT_EQ(listed(1, 3, -2), "1 2 3 ");
  EXPECT_EQ(listed(3, 1, 1), "");
  // The number of values is bounded, so a device that reports an enormous range cannot exhaust
  // memory.
  EXPECT_LT(NumericValues({.max = 1e18, .step = 1}).size(), 1'000'000U);
}

TEST(InstructionValues, OfAPercentageRoundHalvesToEven) {
  // Both values lie halfway: 37.5 goes up to 38 and 36.5 down to 36, the even neighbour each time.
  // Rounding touches only the text; the value to be sent keeps 36.5.
  EXPECT_EQ(PercentAction("lamp", {}, 37.5)->firstProp().valueDesc, "38%");
  EXPECT_EQ(PercentAction("lamp", {}, 36.5)->firstProp().valueDesc, "36%");
  EXPECT_EQ(PercentAction("lamp", {}, 36.5)->firstProp().value, Json(36.5));
}

}  // namespace
}  // namespace domovane
