// One key of a device, with the infrared or radio code that it has learnt.
#pragma once

#include <memory>
#include <string>

#include "base/record.h"

namespace domovane {

struct Study {
  int bitLength = 0;  // 0 until the key has learnt a code.
  std::string data;   // Likewise empty.
  bool isDefault = false;
  std::string label;
  std::string key;
  // A robot's stored point.
  std::string x;
  std::string y;
  std::string r;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(Study, (), (bitLength, data, isDefault, label, key, x, y, r, name))

// One entry of a list of keys. Learning pages end theirs with one that has no `study`: the item that adds a
// key.
struct StudyData {
  std::string key;
  std::shared_ptr<Study> study;
};

}  // namespace domovane
