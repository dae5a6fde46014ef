// The first step of adding an infrared appliance, wherever that begins.
#pragma once

#include <string_view>

#include "home/model/services/data_dev.h"

namespace domovane {

// Fills the adding context afresh, so that no brand or operator is left from the appliance before.
CDataDev& BeginAppliance(const RoomPtr& room, std::string_view kind);

// Begins, and opens the choice of a brand or, for a set-top box, of an operator. Only the two kinds of box
// hang under a television; an empty id adds them to the room itself.
void ChooseBrand(const RoomPtr& room, std::string_view kind, std::string_view televisionId = {});

}  // namespace domovane
