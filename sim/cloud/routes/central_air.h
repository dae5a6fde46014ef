// Central air in its three levels: a Wi-Fi-to-485 box in a room, a gateway on the box, indoor units on the
// gateway. The adding routes are the usual ones; this is what they do differently for these models.
#pragma once

#include <string>

#include "sim/cloud/call.h"

namespace domovane::sim {

// The kind of a central-air model; empty for any other model.
std::string CentralAirKind(const std::string& model);

// Refuses a gateway that is not put on a box and a unit that is not put on a gateway, and names the device
// after its level.
void PlaceCentralAir(const Call& call, JsonObject& device);

}  // namespace domovane::sim
