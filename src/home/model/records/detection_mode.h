// A security mode: while it is on, the detectors that it does not exclude raise the alarm.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/record.h"

namespace domovane {

struct DetectionMode {
  std::string _id;
  std::string userId;
  std::string name;
  std::string key;  // "sleep" and "outdoor" mark the built-in modes.
  bool opened = false;
  std::vector<std::string> excludeDevices;
};
BOOST_DESCRIBE_STRUCT(DetectionMode, (), (_id, userId, name, key, opened, excludeDevices))
using DetectionModePtr = std::shared_ptr<DetectionMode>;

}  // namespace domovane
