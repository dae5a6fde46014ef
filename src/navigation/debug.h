// The tools for whoever debugs the app on a phone.
#pragma once

#include "framework/core/screens.h"

namespace domovane::screen {

DOMOVANE_SCREEN(DebugView);  // The overlay with the logs.

}  // namespace domovane::screen
