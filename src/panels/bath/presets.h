// The ready-made custom keys of a bath heater. Each is a fresh record, for the editor to finish and save.
#pragma once

#include <string>

#include "home/model/records/device.h"
#include "home/model/study/study.h"
#include "panels/bath/heater_variants.h"

namespace domovane::bath {

StudyPtr BlankKey(const DModelMainDeviceInfo& heater);

StudyPtr AllOnKey(const DModelMainDeviceInfo& heater, const HeaterVariant& variant);
std::string DescribeAllOn(const DModelMainDeviceInfo& heater, const HeaterVariant& variant);

// Dries the room, and switches off after half an hour.
StudyPtr DryingKey(const DModelMainDeviceInfo& heater, const HeaterVariant& variant);
std::string DescribeDrying(const DModelMainDeviceInfo& heater, const HeaterVariant& variant);

}  // namespace domovane::bath
