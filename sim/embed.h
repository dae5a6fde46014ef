// Puts an app that is about to start on the simulator.
#pragma once

#include "sim/simulator.h"

namespace domovane::sim {

// The simulated phone always hosts the app. The simulated cloud and devices serve it only when the
// configuration names no server, which is what this returns.
bool Embed(Simulator& simulator);

// The window's demo, which has no console for `sim` commands: what the simulated servers answer there as they
// would for the demo's edition, where the driver and the tests begin plainer and choose for themselves. The
// edition has its shop (`sim shop closed` takes it away), and the hardware does what its user would
// (`sim pairing along off` leaves it to the commands).
void ShowTheDemo(Simulator& simulator);

}  // namespace domovane::sim
