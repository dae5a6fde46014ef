/*
 * Converts between catalogue items and stored skill triggers, and checks the numbers typed for
 * them. The three trigger builders turn an item, a property and a choice into a study item; all
 * but the weather case go through NewTrigger, which records the source's id and type.
 * FindTriggerSource uses those two fields to find the item again, so SourceId and its lookup must
 * agree on which record each type uses.
 */
#include "automation/model/skill_trigger.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace domovane {
namespace {

StudyItemPtr NewTrigger(const DModelSkillItem& item, DModelStudyProp prop) {
  auto trigger = std::make_shared<DModelStudyItem>();
  trigger->deviceId = SourceId(item);
  trigger->deviceType = item.type;
  if (item.extraInfo.ysDevice) trigger->deviceSerial = item.extraInfo.ysDevice->deviceSerial;
  // Runs second, so the detector's serial wins if an item carries both records.
  if (item.extraInfo.ysDetector) trigger->deviceSerial = item.extraInfo.ysDetector->deviceSerial;
  trigger->props.push_back(std::move(prop));
  return trigger;
}

}  // namespace

std::string SourceId(const DModelSkillItem& item) {
  const DModelSkillExtraInfo& extra = item.extraInfo;
  // A type whose record is absent gives an empty id, with no fallback to another record. Types not
  // named here use the plain device record.
  if (item.type == "terminal") return extra.terminal ? extra.terminal->_id : "";
  if (item.type == "ysDevice") return extra.ysDevice ? extra.ysDevice->_id : "";
  if (item.type == "ysDeviceDetector") return extra.ysDetector ? extra.ysDetector->_id : "";
  return extra.device ? extra.device->_id : "";
}

StudyItemPtr NoneTrigger(const DModelSkillItem& item, const DModelSkillProp& prop) {
  return NewTrigger(item, {.name = prop.name, .method = "set", .valueDesc = prop.cnName});
}

StudyItemPtr EnumTrigger(const DModelSkillItem& item, const DModelSkillProp& prop,
                         const DModelStudyInstEnum& entry) {
  // Weather has no source record, so it is built by hand below without a device id.
  if (item.type != "weather") {
    return NewTrigger(item, {.name = prop.name,
                             .value = entry.value,
                             .method = "set",
                             .nameDesc = prop.cnName,
                             .valueDesc = entry.cnName});
  }
  // The weather names its choice, beginning or end, in the method.
  const std::string choice = json::AsText(entry.value).value_or("");
  auto trigger = std::make_shared<DModelStudyItem>();
  trigger->type = CStudyConsts::TYPE_ROOM;
  trigger->deviceType = "weather";
  // For 下雨 with 开始, value is 3, method is the text of choice 1, and nameDesc reads 下雨开始.
  trigger->props.push_back({.name = "weather",
                            .value = prop.value,
                            .method = choice,
                            .nameDesc = prop.cnName + entry.cnName,
                            .valueDesc = choice});
  return trigger;
}

StudyItemPtr NumberTrigger(const DModelSkillItem& item, const DModelSkillProp& prop, std::string method,
                           int number) {
  return NewTrigger(item, {.name = prop.name,
                           .value = Json(std::to_string(number)),
                           .method = std::move(method),
                           .nameDesc = prop.cnName,
                           .valueDesc = prop.type});
}

SkillItemPtr FindTriggerSource(const DModelSkill& catalogue, const DModelStudyItem& trigger) {
  for (const auto& item : catalogue.items) {
    // A trigger without a device id, such as the weather's, matches nothing; without this test it
    // could match an item whose record has an empty id.
    if (!item || trigger.deviceId.empty()) continue;
    const DModelSkillExtraInfo& extra = item->extraInfo;
    // Decides which record to read from the trigger's type, and must be checked before the ids
    // below dereference that optional.
    const bool fits = trigger.deviceType == "terminal"           ? extra.terminal.has_value()
                      : trigger.deviceType == "ysDevice"         ? extra.ysDevice.has_value()
                      : trigger.deviceType == "ysDeviceDetector" ? extra.ysDetector.has_value()
                                                                 : extra.device.has_value();
    if (!fits) continue;
    const std::string id = trigger.deviceType == "terminal"           ? extra.terminal->_id
                           : trigger.deviceType == "ysDevice"         ? extra.ysDevice->_id
                           : trigger.deviceType == "ysDeviceDetector" ? extra.ysDetector->_id
                                                                      : extra.device->_id;
    if (id == trigger.deviceId) return item;
  }
  return nullptr;
}

std::vector<std::string> TriggerRoomIds(const DModelSkill& catalogue) {
  std::vector<std::string> ids;
  for (const auto& item : catalogue.items) {
    if (!item || item->type == "centerBox" || !item->extraInfo.grid) continue;
    const std::string& id = item->extraInfo.grid->id;
    // A linear search keeps first-seen order, which a set would lose.
    if (!id.empty() && std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  text = text::Trim(text);
  // from_chars accepts a minus but no plus, so one plus is dropped by hand: " +25 " gives 25. In
  // "+-5" the plus stays, which makes the parse fail instead of yielding -5.
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end must be reached, so "12a" is refused, as are blank text, a lone "+" and 2147483648,
  // which overflows int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string CheckNumber(const DModelSkillProp& prop, int number) {
  // Tested first, because with min 10 and max 5 the number 7 would be called too small although no
  // number could pass. Both bounds are themselves allowed.
  if (prop.max < prop.min) return "这个条件的取值范围有误，请换一个条件";
  if (number < prop.min) return "输入的数值太小";
  if (number > prop.max) return "输入的数值太大";
  return "";
}

std::string NumberHint(const DModelSkillProp& prop) {
  // Either the name or the Chinese label is enough to pick the unit.
  if (prop.name == "humidity" || prop.cnName == "湿度") return prop.cnName + "数值（单位%RH）";
  if (prop.name == "temperature" || prop.cnName == "温度") return prop.cnName + "数值（单位℃）";
  return prop.cnName + "数值";
}

}  // namespace domovane
