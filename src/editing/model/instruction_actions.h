// From a device's instruction and a chosen value to the action that an automation stores.
#pragma once

#include <string>
#include <vector>

#include "home/model/study/instruction.h"
#include "home/model/study/study.h"

namespace domovane {

// For an instruction that takes no value, or a free text.
StudyItemPtr PlainAction(const std::string& deviceId, const DModelStudyInst& inst, Json value);
// For a value from a list. An air conditioner is also switched on, since it ignores settings while off.
StudyItemPtr ListedValueAction(const std::string& deviceId, const DModelStudyInst& inst,
                               const DModelStudyInstEnum& choice);
StudyItemPtr PercentAction(const std::string& deviceId, const DModelStudyInst& inst, double percent);

// The numbers of an "integer" instruction, from its minimum up, each as its own caption.
std::vector<DModelStudyInstEnum> NumericValues(const DModelStudyInst& inst);

}  // namespace domovane
