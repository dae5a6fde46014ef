// The servers that the version check tells the app to use.
#pragma once

#include "base/json.h"

namespace domovane {

// Writes the list for SERVER_TYPE, out of {"develop": ..., "product": ...}, into the configuration.
void ApplyServerList(const JsonObject& servers);

}  // namespace domovane
