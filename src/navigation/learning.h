// The steps of learning one key of a remote. The lists of keys that lead to them are in panels.h.
#pragma once

#include <string>

#include "framework/core/screens.h"

namespace domovane {

// What listens for the remote.
enum class LearningRoute { Radio = 0, V2Unit = 10, Speaker = 11, OtherInfrared = 12 };

// The entry that learns all the keys of some radio remotes at once.
inline constexpr char kQuickStudy[] = "quickStudy";

struct NewKeyParam {
  std::string deviceId;
  LearningRoute type = LearningRoute::Radio;
};

struct LearnKeyParam {
  std::string deviceId;
  std::string name;  // "label" for a new key, "extKey" for one that the device has.
  std::string value;
  LearningRoute type = LearningRoute::Radio;
};

namespace screen {

DOMOVANE_SCREEN(CModuleVoviveAddStduyView, NewKeyParam);
DOMOVANE_SCREEN(CModuleVovivePressStduyView, LearnKeyParam);
DOMOVANE_SCREEN(CModuleVoviveStduySucView, LearningRoute);
DOMOVANE_SCREEN(CModuleVoviveStduyFailView, LearningRoute);

}  // namespace screen
}  // namespace domovane
