// A device command is a list of operations on its properties. The new state comes back as a push.
#pragma once

#include <string_view>

#include "home/model/records/device.h"

namespace domovane {

// {"name", "method", "value"}
JsonObject Operation(std::string_view name, PropValue value, std::string_view method = "set");
void AddOpertaionProp(JsonArray& props, std::string_view name, PropValue value,
                      std::string_view method = "set");

// {"deviceId", "props"}
JsonObject CommandBody(std::string_view deviceId, JsonArray props);

}  // namespace domovane
