// Smart locks.
#pragma once

#include "navigation/panels.h"

namespace domovane {
namespace screen {

DOMOVANE_SCREEN(CModuleSmartLockView, DevicePtr);
DOMOVANE_SCREEN(CModuleSmartLockqvmView, PanelParam);

}  // namespace screen
}  // namespace domovane
