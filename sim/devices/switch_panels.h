// Wall switch panels and the lights on their keys.
//
// Key n of a panel drives the lights in its property "lightList<n>" and shows their state in
// "switchStatus<n>". A light names its own key in "theIndex". Lights bound as master and slaves switch
// together: each names the master in "master", and the master lists the others in "slave".
#pragma once

#include <string>

#include "base/json.h"
#include "sim/cloud/homes.h"

namespace domovane::sim {

inline constexpr int kMostKeys = 4;

int KeyCount(const JsonObject& panel);
std::string LightListOf(int key);

// Adds a panel of "e_model" with an unnamed light on each key, and gives its id.
std::string AddSwitchPanel(Homes& homes, const std::string& roomId, JsonObject fields, int keys);

// Frees a light from its master, or a master from all its slaves.
void LeaveLightGroup(Homes& homes, const std::string& lightId);

}  // namespace domovane::sim
