// What a device can be told to do, as the server lists it for the automation editors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace domovane {

struct DModelStudyInstEnum {
  std::string cnName;
  Json value;
};
BOOST_DESCRIBE_STRUCT(DModelStudyInstEnum, (), (cnName, value))

struct DModelStudyInst {
  std::string name;
  std::string cnName;
  std::string type;  // "percent", "enum", "integer" or "string"; any other takes no value.
  double min = 0;
  double max = 0;
  double step = 0;
  std::string minStr;
  std::string maxStr;
  std::optional<std::vector<DModelStudyInstEnum>> enumList;
};
BOOST_DESCRIBE_STRUCT(DModelStudyInst, (), (name, cnName, type, min, max, step, minStr, maxStr, enumList))

}  // namespace domovane
