// The tools for whoever debugs the app on a phone.
#pragma once

#include "framework/core/screens.h"
#include "navigation/records.h"

namespace domovane::screen {

DOMOVANE_SCREEN(DebugView);  // The overlay with the logs; it opens only while debug logging is on.
DOMOVANE_SCREEN(CModuleSwitcher);
DOMOVANE_SCREEN(CModuleHwTestView, DevicePtr);  // Writes fixed infrared codes as the device's learnt codes.

}  // namespace domovane::screen
