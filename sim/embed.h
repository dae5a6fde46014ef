// Puts an app that is about to start on the simulator.
#pragma once

#include "sim/simulator.h"

namespace domovane::sim {

// The simulated phone always hosts the app. The simulated cloud and devices serve it only when the
// configuration names no server, which is what this returns.
bool Embed(Simulator& simulator);

}  // namespace domovane::sim
