// The trigger of a skill: what a catalogue item and its choice make of it, and the way back from a stored
// trigger to the item that offered it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "home/model/study/skill.h"
#include "home/model/study/study.h"

namespace domovane {

using SkillItemPtr = std::shared_ptr<const DModelSkillItem>;

// The id of the record that the item stands for; empty when it carries none.
std::string SourceId(const DModelSkillItem& item);

// A property that fires by itself.
StudyItemPtr NoneTrigger(const DModelSkillItem& item, const DModelSkillProp& prop);
// One value of an enumerated property; of the weather item, its beginning or its end.
StudyItemPtr EnumTrigger(const DModelSkillItem& item, const DModelSkillProp& prop,
                         const DModelStudyInstEnum& entry);
// A reading compared with a number; `method` is ">", "=" or "<".
StudyItemPtr NumberTrigger(const DModelSkillItem& item, const DModelSkillProp& prop, std::string method,
                           int number);

// The catalogue's item for the trigger's source, or null when the catalogue no longer offers it.
SkillItemPtr FindTriggerSource(const DModelSkill& catalogue, const DModelStudyItem& trigger);

// The rooms of the catalogue in the order in which their first item comes; hubs count for none.
std::vector<std::string> TriggerRoomIds(const DModelSkill& catalogue);

// A whole number within 32 bits, with an optional sign and blanks around it.
std::optional<int> ParseWholeNumber(std::string_view text);
// Why the number cannot stand in the condition, or empty when it can.
std::string CheckNumber(const DModelSkillProp& prop, int number);
// "温度数值（单位℃）": only a temperature and a humidity have a unit that the app knows.
std::string NumberHint(const DModelSkillProp& prop);

}  // namespace domovane
