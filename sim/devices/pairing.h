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

// The user puts a new Zigbee device of `model` into pairing mode beside the hub of the room's floor, which
// takes it a few seconds later into that room, unless the app stops the hub's joining first. A hub that is
// offline then reports a failure.
void JoinByItself(Simulator& sim, const std::string& roomId, const std::string& model);

}  // namespace domovane::sim
