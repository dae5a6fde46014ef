// What a row of the list of hubs and units and the page of one of them both do with what they show.
#pragma once

#include "navigation/provisioning.h"

namespace domovane {

// Scans the code of the row's missing hub or unit, for its floor or room.
void BindHardwareOf(const DModelCenterBoxTerminal& row);
// Asks first, then unbinds the row's unit, or its hub with all that the hub carries.
void UnbindHardwareOf(const DModelCenterBoxTerminal& row);

}  // namespace domovane
