#include "home/model/control/commands.h"

namespace domovane {

JsonObject Operation(std::string_view name, PropValue value, std::string_view method) {
  return {{"name", name}, {"method", method}, {"value", std::move(value.value)}};
}

void AddOpertaionProp(JsonArray& props, std::string_view name, PropValue value, std::string_view method) {
  props.push_back(Operation(name, std::move(value), method));
}

JsonObject CommandBody(std::string_view deviceId, JsonArray props) {
  return {{"deviceId", deviceId}, {"props", std::move(props)}};
}

}  // namespace domovane
