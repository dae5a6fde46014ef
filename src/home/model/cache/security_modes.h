// The security modes as last pushed. The house cache receives them; the security service works on them.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/event_bus.h"
#include "home/model/consts.h"
#include "home/model/records/detection_mode.h"

namespace domovane {

struct SecurityModes : Singleton<SecurityModes> {
  void updateDetectionModel(std::vector<DetectionModePtr> modes) {
    dectionModelList = std::move(modes);
    Broadcast(CDataConsts::KDataDetectionMode);
  }

  // At logout: the next user's modes come with the next push.
  void Clear() {
    dectionModelList.reset();
    Broadcast(CDataConsts::KDataDetectionMode);
  }

  std::optional<std::vector<DetectionModePtr>> dectionModelList;  // None until the first push.
};

}  // namespace domovane
