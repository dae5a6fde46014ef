/*
 * Builds the captions from stored records, looking up devices, rooms and other automations in the
 * caches each time, so a deleted one gets a substitute text. ItemShow sums up a record through
 * ActionSummary, which shares GroupText with GroupActionText. StudyName and RunStudyText name a
 * record that another one runs. LimitText leaves hours, days and weathers to CDataVoiceStudy's
 * static helpers.
 */
#include "editing/model/study_text.h"

#include <fmt/format.h>

#include "editing/model/editing_state.h"
#include "editing/model/study_list.h"
#include "home/model/cache/main_data.h"

namespace domovane {
namespace {

// A temporary device that is given just the kind lets getTypeName supply the name.
std::string KindName(const std::string& kind) {
  DModelMainDeviceInfo device;
  device.SetDescribed(&DModelMainDeviceInfo::e_type, kind);
  return device.getTypeName();
}

std::string GroupText(const DModelStudyItem& action, const std::string& place) {
  // Cameras are armed rather than switched on, and their action may name a security mode first.
  if (action.deviceType == "ys") {
    // Without a "defence" property the camera text reads as disarmed.
    const DModelStudyProp* defence = action.FindProp("defence");
    const bool armed = defence && json::AsText(defence->value) == "1";
    return (armed ? "布防" : "撤防") + place + "所有" + KindName(action.deviceType);
  }
  // Compared as text, because a status may be stored as the number 1 or as the string "1".
  return SwitchAllText(json::AsText(action.firstProp().value) == "1", place, action.deviceType);
}

std::string ActionSummary(const DModelStudyItem& action) {
  switch (action.type) {
    case CStudyConsts::TYPE_DEVICE: {
      const DevicePtr device = CDataMainData::o().GetDeviceByID(action.deviceId);
      return device ? device->getName() + " " + action.GetInstCNName() : "设备不存在";
    }
    case CStudyConsts::TYPE_ROOM:
    case CStudyConsts::TYPE_ALL:
      // The empty place means that a room's action is summed up without its room, which
      // GroupActionText does name.
      return GroupText(action, "");
    case CStudyConsts::TYPE_DELAY:
      // Always in seconds, unlike DelayText: 90,000 ms gives "90s" here and "1分钟30秒" there.
      return fmt::format("{}s", action.delayTime / 1000);
    case CStudyConsts::TYPE_STUDY:
      return RunStudyText(CDataVoiceStudyList::o().GetSingleData(action.targetStudyId));
    default:
      return action.targetSentence;
  }
}

}  // namespace

std::string ItemShow(const DModelStudy& study) {
  // A record without actions gives a single space, not an empty string; this check also guards the
  // front() below.
  if (study.items.empty()) return " ";
  return ActionSummary(*study.items.front()) + (study.items.size() > 1 ? "等" : "");
}

std::string StudyName(const DModelStudy& study) {
  const std::string trigger = study.TriggerShow(1);
  return trigger.empty() ? study.sentence : trigger;
}

std::string RunStudyText(const StudyPtr& target) {
  return target ? "执行 " + StudyName(*target) : "执行的学习内容已被删除";
}

std::string SwitchAllText(bool on, const std::string& place, const std::string& kind) {
  return (on ? "打开" : "关闭") + place + "所有" + KindName(kind);
}

std::string GroupActionText(const DModelStudyItem& action) {
  if (action.type != CStudyConsts::TYPE_ROOM) return GroupText(action, "");
  const RoomPtr room = CDataMainData::o().GetRoomByID(action.homeGridId);
  // For a deleted room the general word for a room takes the place of its name, and a note is
  // added at the end.
  return room ? GroupText(action, room->name) : GroupText(action, "房间") + "(房间已删除)";
}

std::string DelayText(int milliseconds) {
  const int hours = milliseconds / 3'600'000;
  // The remainders drop what larger units already cover: 3,725,000 ms is 62 whole minutes, so 1
  // hour and 2 minutes, with 5 seconds left. Less than a second in all gives an empty text.
  const int minutes = milliseconds / 60'000 % 60;
  const int seconds = milliseconds / 1000 % 60;
  std::string text;
  if (hours > 0) text += fmt::format("{}小时", hours);
  if (hours > 0 || minutes > 0) text += fmt::format("{}分钟", minutes);
  if (seconds > 0) text += fmt::format("{}秒", seconds);
  return text;
}

std::string LimitText(const DModelStudyFilterItem& limit) {
  if (limit.type != DModelStudyFilterItem::kTime) return CDataVoiceStudy::getWeatherText(limit.weather);
  // Equal start and end times stand for the whole day, so the hours are left out. With every day
  // as well there is no restriction to describe; with chosen days, the days stand alone.
  const bool allDay = limit.starttime == limit.endtime;
  const std::string hours = CDataVoiceStudy::getTimeText(limit.starttime, limit.endtime);
  if (limit.weekday == DModelStudyFilterItem::kEveryDay) return allDay ? "无时间限制" : hours;
  const std::string days = CDataVoiceStudy::getWeekText(limit.weekday);
  return allDay ? days : days + " " + hours;
}

}  // namespace domovane
