// The stoves that the server describes to the app.
#pragma once

#include "sim/cloud/call.h"

namespace domovane::sim {

// Replies with the description of a stove's model; false, with nothing replied, for any other model.
bool DescribeStove(Call& call);

}  // namespace domovane::sim
