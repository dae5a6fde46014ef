// Smart speakers.
#pragma once

#include "framework/core/screens.h"
#include "navigation/records.h"

namespace domovane {
namespace screen {

DOMOVANE_SCREEN(CModuleSoundbox, DevicePtr);
DOMOVANE_SCREEN(CModuleSoundboxBaidu, DevicePtr);

}  // namespace screen
}  // namespace domovane
