// The serial settings that a Wi-Fi-to-485 bridge offers.
#pragma once

#include "sim/cloud/call.h"

namespace domovane::sim {

// Describes the bridge's model "wifi485dev" when the call asks for it; false for any other model.
bool DescribeSerialBridge(Call& call);

}  // namespace domovane::sim
