// One entry of a list of check boxes.
#pragma once

#include <string>

namespace domovane {

struct CModelCheckBoxInfo {
  int content = 0;
  std::string name;
  bool isSelected = true;
};

}  // namespace domovane
