// The recycle bin, where a removed device waits with its sub-devices.
#pragma once

#include <string>

#include "sim/cloud/accounts.h"

namespace domovane::sim {

// Refuses an unknown device. The caller pushes the tree.
void MoveToRecycleBin(Account& account, const std::string& deviceId);

}  // namespace domovane::sim
