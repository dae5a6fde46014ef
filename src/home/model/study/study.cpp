#include "home/model/study/study.h"

#include <algorithm>

namespace domovane {
namespace {

// The server expects every member, with null for those that are not set.
template <class Record>
JsonObject WriteEveryMember(const Record& record) {
  JsonObject object;
  boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
      [&](auto member) {
        Json value = ToJson(record.*member.pointer);
        const bool unset = value.is_string() && value.get_string().empty();
        object[member.name] = unset ? Json() : std::move(value);
      });
  return object;
}

}  // namespace

Json DModelStudyProp::WriteJson() const {
  JsonObject object = WriteEveryMember(*this);
  object["value"] = value;
  object["valueDesc"] = ToJson(valueDesc);
  return object;
}

DModelStudyProp DModelStudyItem::firstProp() const {
  return props.empty() ? DModelStudyProp() : props.front();
}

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

}  // namespace domovane
