// Binding hubs, units, Wi-Fi devices and speakers. All but a wired or first-generation hub stay offline until
// the hardware itself calls.
#pragma once

#include "sim/cloud/call.h"

namespace domovane::sim {

// The part of "addDevice" that is about speakers.
JsonObject& RegisterSpeaker(Call& call);

}  // namespace domovane::sim
