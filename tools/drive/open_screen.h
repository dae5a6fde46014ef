// Enters a screen by its id alone.
#pragma once

#include "framework/core/screens.h"

namespace domovane {

// A screen that is about a record gets a fitting one from the user's homes. Throws DriverError when the id
// is not bound.
void OpenScreen(const AnyScreenId& id);

}  // namespace domovane
