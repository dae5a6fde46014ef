// A record's trigger in words.

#include <algorithm>

#include "home/model/cache/main_data.h"
#include "home/model/study/study.h"

namespace domovane {
namespace {

// An id that the cache does not know gives an empty name, which the callers take as "gone".
std::string DeviceName(const std::string& id) {
  const DevicePtr device = CDataMainData::o().GetDeviceByID(id);
  return device ? device->getName() : "";
}

// A linkage's condition names no device; the sensors follow it.
std::string BodySensorNames(const std::vector<StudyItemPtr>& triggers) {
  const auto isSensor = [](const StudyItemPtr& item) { return item->type == CStudyConsts::TYPE_BODY_SENSOR; };
  // A sensor anywhere in the list is enough, but the name comes from the second entry. Two
  // triggers give the name and a space; three or more give the name with "等 ".
  if (triggers.size() < 2 || std::ranges::none_of(triggers, isSensor)) return "";
  const std::string first = DeviceName(triggers[1]->deviceId);
  return first.empty() ? "" : first + (triggers.size() > 2 ? "等 " : " ");
}

// Empty when the source of the trigger is gone.
std::string Subject(const std::vector<StudyItemPtr>& triggers) {
  // The list must not be empty; TriggerShow() checks that before it calls.
  const DModelStudyItem& first = *triggers.front();
  if (first.deviceType == "terminal") {
    if (const TerminalPtr unit = CDataMainData::o().GetTerminalByID(first.deviceId)) {
      // Once the unit is found, its room alone decides, so a missing room ends the search with an
      // empty name. Only a missing unit falls through to the sensors.
      const RoomPtr room = CDataMainData::o().GetRoomByID(unit->homeGrid);
      return room ? room->name : "";
    }
  } else if (first.deviceType != "ysDevice" && first.deviceType != "ysDeviceDetector") {
    if (std::string name = DeviceName(first.deviceId); !name.empty()) return name;
  }
  return BodySensorNames(triggers);
}

// "温度高于26度".
std::string Comparison(const DModelStudyProp& prop) {
  // Any method other than ">" and "=" reads as "低于".
  const std::string relation = prop.method == ">" ? "高于" : prop.method == "=" ? "等于" : "低于";
  const std::string bound = relation + json::AsText(prop.value).value_or("");
  if (prop.name == "humidity") return "湿度" + bound + "%";
  if (prop.name == "temperature") return "温度" + bound + "度";
  return (prop.nameDesc.empty() ? prop.name : prop.nameDesc) + bound;
}

// Only the first property is put into words.
std::string Condition(const DModelStudyItem& trigger) {
  if (trigger.props.empty()) return "";
  const DModelStudyProp& prop = trigger.props.front();
  if (trigger.deviceType == "terminal" || prop.valueDesc == "integer") return Comparison(prop);
  return prop.nameDesc + prop.valueDesc.value_or("");
}

}  // namespace

// With type 0, a unit in the room "客厅" and a temperature above 26 give "如果 客厅温度高于26度". The text
// for a deleted source takes no prefix.
std::string DModelStudy::TriggerShow(int type) const {
  if (triggerItems.empty()) return "";
  const std::string prefix = type == 0 ? "如果 " : "";
  const DModelStudyItem& first = *triggerItems.front();
  if (first.deviceType == "weather") return prefix + first.firstProp().nameDesc;
  const std::string subject = Subject(triggerItems);
  return subject.empty() ? kTriggerDeleted : prefix + subject + Condition(first);
}

}  // namespace domovane
