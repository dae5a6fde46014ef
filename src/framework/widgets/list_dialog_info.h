// One entry of the list picker, which shows `content`.
#pragma once

#include <string>

namespace domovane {

struct DModelListDialogInfo {
  std::string id;
  std::string content;
};

}  // namespace domovane
