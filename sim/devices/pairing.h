// Switch panels and Zigbee devices joining the hub of their floor.
#pragma once

#include <string>

namespace domovane::sim {

class Account;
class Simulator;

// "plug" for "plug_ha".
std::string KindOfModel(const std::string& model);

// A moment later the push "onControlLightRegistered" tells the outcome: the device is paired if its
// floor's hub is online then.
void PairSoon(Simulator& sim, Account& account, const std::string& deviceId);

}  // namespace domovane::sim
