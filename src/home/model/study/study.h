// The one record behind every automation: voice commands, scenes, skills, body-sensor linkages, custom
// keys and the actions of a timer.
//
// In these records an empty text stands for "not set" and travels as null.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/record.h"
#include "navigation/records.h"
#include "navigation/study_records.h"

namespace domovane {

// The values of DModelStudyItem::type.
struct CStudyConsts {
  static constexpr int TYPE_DEVICE = 1;
  static constexpr int TYPE_ROOM = 2;  // Every device of one kind in a room.
  static constexpr int TYPE_ALL = 3;   // The same in the whole home.
  static constexpr int TYPE_SENTENCE = 4;
  static constexpr int TYPE_SCENE = 5;
  static constexpr int TYPE_DELAY = 6;
  static constexpr int TYPE_STUDY = 7;        // Runs another record.
  static constexpr int TYPE_BODY_SENSOR = 8;  // Among triggers only.
};

// A property to set, or a condition on one.
struct DModelStudyProp {
  Json WriteJson() const;

  std::string _id;
  std::string name;
  Json value;
  std::string method;  // "set" or "setPercent"; in an integer condition ">", "=" or "<".
  std::string nameDesc;
  std::optional<std::string> valueDesc;  // "integer" marks an integer condition.
};
BOOST_DESCRIBE_STRUCT(DModelStudyProp, (), (_id, name, value, method, nameDesc, valueDesc))

// An action, or a trigger condition.
struct DModelStudyItem {
  // The action that would bring the device back to the state it has now.
  static StudyItemPtr GenerateFromDevice(const DModelMainDeviceInfo& device);

  // An empty property when there is none.
  DModelStudyProp firstProp() const;
  const DModelStudyProp* FindProp(std::string_view name) const;
  std::string GetInstCNName() const;
  Json WriteJson() const;

  std::string _id;
  int type = 0;
  std::string deviceId;
  std::string deviceType;
  std::vector<DModelStudyProp> props;
  std::string homeGridId;
  std::string homeId;
  std::string targetSentence;
  int delayTime = 0;  // Milliseconds.
  std::string deviceSerial;
  std::string targetStudyId;
};
BOOST_DESCRIBE_STRUCT(DModelStudyItem, (),
                      (_id, type, deviceId, deviceType, props, homeGridId, homeId, targetSentence, delayTime,
                       deviceSerial, targetStudyId))

// A limit on when a record may run.
struct DModelStudyFilterItem {
  static constexpr int kTime = 1;
  static constexpr int kWeather = 2;

  // Bit 0 of `weekday` is Sunday. The two legal kinds combine with nothing.
  static constexpr int kEveryDay = 127;
  static constexpr int kMondayToFriday = 62;
  static constexpr int kWeekend = 65;
  static constexpr int kLegalWorkdays = 256;
  static constexpr int kLegalHolidays = 512;

  static constexpr int kAnyWeather = 62;

  // A name for a day mask. Each screen has its own names for whole masks, in `named`; any other mask lists
  // its days, Sunday first.
  static std::string WeekText(int weekday, std::span<const std::pair<int, const char*>> named);

  Json WriteJson() const;

  std::string _id;
  int type = 0;
  int weekday = kEveryDay;
  int starttime = 0;  // Seconds after midnight. Equal times limit nothing.
  int endtime = 0;
  int weather = 0;
};
BOOST_DESCRIBE_STRUCT(DModelStudyFilterItem, (), (_id, type, weekday, starttime, endtime, weather))

struct DModelStudy {
  // The values of `type`.
  static constexpr int kVoiceCommand = 0;
  static constexpr int kDeviceSkill = 1;
  static constexpr int kWeatherSkill = 2;
  static constexpr int kBodySensorLinkage = 3;
  static constexpr int kCustomKey = 4;

  // In 16-bit units.
  static constexpr int kLongestSentence = 35;
  // What TriggerShow() gives when the source of the trigger is gone.
  static constexpr char kTriggerDeleted[] = "触发设备已被删除";

  // A copy that shares nothing with this one.
  StudyPtr Clone() const;
  // The trigger in words, opening with "如果 " when `type` is 0.
  std::string TriggerShow(int type = 0) const;
  Json WriteJson() const;

  std::string _id;
  std::string userId;
  int type = kVoiceCommand;
  std::string sentence;
  std::string key;  // Of a scene, its identifier; of a custom key, its device's id.
  std::vector<StudyItemPtr> items;
  std::vector<StudyItemPtr> triggerItems;
  std::vector<StudyFilterPtr> filterItems;
  std::string homeId;
  std::string target;          // The icon of a custom key.
  std::string originSentence;  // The sentence as it was when editing began.
};
BOOST_DESCRIBE_STRUCT(DModelStudy, (),
                      (_id, userId, type, sentence, key, items, triggerItems, filterItems, homeId, target,
                       originSentence))

// The reply to a save.
struct DModelStudyResp {
  StudyPtr studyData;
};
BOOST_DESCRIBE_STRUCT(DModelStudyResp, (), (studyData))

struct DModelStudyList {
  std::optional<std::vector<StudyPtr>> studyList;
};
BOOST_DESCRIBE_STRUCT(DModelStudyList, (), (studyList))

// A learnt sentence in short: the words and the devices they switch.
struct DModelVoiceStudy {
  // Leaves out the devices that are no longer in any home.
  static DModelVoiceStudy GenerateWithJsonObject(const JsonObject& object);
  JsonObject ToJsonObject() const;

  std::string studyId;
  std::string sentence;
  std::string originSentence;
  std::vector<DevicePtr> studyList;
};

}  // namespace domovane
