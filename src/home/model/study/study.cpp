/*
 * Turns automation records into the JSON that the server takes, reads some back, and answers small
 * questions about them. The WriteJson() methods share one helper that writes empty texts as null,
 * then put right the members for which that rule does not fit. Clone() takes the same road through
 * JSON, so a change to what is written also changes what a copy holds.
 */
#include "home/model/study/study.h"

#include <algorithm>

#include "home/model/cache/main_data.h"

namespace domovane {
namespace {

// The server expects every member, with null for those that are not set.
template <class Record>
JsonObject WriteEveryMember(const Record& record) {
  JsonObject object;
  boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
      [&](auto member) {
        Json value = ToJson(record.*member.pointer);
        // Only an empty text becomes null; a delayTime of 0 is still written as 0.
        const bool unset = value.is_string() && value.get_string().empty();
        object[member.name] = unset ? Json() : std::move(value);
      });
  return object;
}

}  // namespace

Json DModelStudyProp::WriteJson() const {
  JsonObject object = WriteEveryMember(*this);
  // Written again as it stands, because an empty text can be a real value to set and the helper
  // has made it null.
  object["value"] = value;
  object["valueDesc"] = ToJson(valueDesc);
  return object;
}

StudyItemPtr DModelStudyItem::GenerateFromDevice(const DModelMainDeviceInfo& device) {
  auto action = std::make_shared<DModelStudyItem>();
  action->type = CStudyConsts::TYPE_DEVICE;
  action->deviceId = device._id;
  for (const auto& [name, value] : *device.props) {
    // An air device gives back every property, any other device just its "status".
    if (device.IsAir() || name == "status") {
      action->props.push_back({.name = std::string(name), .value = value, .method = "set"});
    }
  }
  return action;
}

DModelStudyProp DModelStudyItem::firstProp() const {
  return props.empty() ? DModelStudyProp() : props.front();
}

// Finds the first property of that name, or null. The pointer leads into `props`, so it must not
// be kept across a change to that list.
const DModelStudyProp* DModelStudyItem::FindProp(std::string_view name) const {
  const auto found = std::ranges::find(props, name, &DModelStudyProp::name);
  return found == props.end() ? nullptr : &*found;
}

std::string DModelStudyItem::GetInstCNName() const {
  const DModelStudyProp prop = firstProp();
  return prop.valueDesc ? prop.nameDesc + " " + *prop.valueDesc : prop.nameDesc;
}

Json DModelStudyItem::WriteJson() const {
  JsonObject object = WriteEveryMember(*this);
  if (props.empty()) object["props"] = nullptr;
  return object;
}

std::string DModelStudyFilterItem::WeekText(int weekday, std::span<const std::pair<int, const char*>> named) {
  // Whole masks are matched first, so a screen's own name wins over the list of days.
  for (const auto& [mask, name] : named) {
    if (weekday == mask) return name;
  }
  constexpr const char* kDays[] = {"周日 ", "周一 ", "周二 ", "周三 ", "周四 ", "周五 ", "周六 "};
  std::string days;
  for (int day = 0; day < std::ssize(kDays); ++day) {
    // 62 is 2 + 4 + 8 + 16 + 32, bits 1 to 5, and lists Monday to Friday. A mask of 256 has none
    // of the seven bits, so without a name it gives an empty text.
    if (weekday & (1 << day)) days += kDays[day];
  }
  return days;
}

Json DModelStudyFilterItem::WriteJson() const {
  return WriteEveryMember(*this);
}

StudyPtr DModelStudy::Clone() const {
  return FromJson<StudyPtr>(WriteJson());
}

Json DModelStudy::WriteJson() const {
  JsonObject object = WriteEveryMember(*this);
  // A record that no sentence starts still carries one, empty.
  object["sentence"] = sentence;
  object["originSentence"] = originSentence;
  return object;
}

DModelVoiceStudy DModelVoiceStudy::GenerateWithJsonObject(const JsonObject& object) {
  DModelVoiceStudy study;
  study.studyId = json::StringOnly(json::Get(object, "studyId"));
  study.sentence = study.originSentence = json::StringOnly(json::Get(object, "sentence"));
  // The devices are a JSON text inside the JSON object, hence the second parse; text that does not
  // parse counts as null.
  study.studyList =
      FromJson<DeviceList>(json::Parse(json::StringOnly(json::Get(object, "devices"))).value_or(Json()));
  // Depends on the home data: a device that it does not know yet is dropped as well.
  std::erase_if(study.studyList,
                [](const DevicePtr& device) { return !CDataMainData::o().GetDeviceByID(device->_id); });
  return study;
}

JsonObject DModelVoiceStudy::ToJsonObject() const {
  // The original sentence is not written, so reading this back sets it to the current one.
  return {{"studyId", studyId}, {"sentence", sentence}, {"devices", json::Write(ToJson(studyList))}};
}

}  // namespace domovane
