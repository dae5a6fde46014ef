/*
 * Looks a model up in a three-row table and takes the rest from its row: the device's kind, the
 * kind its parent must have, its name and the text of the refusal. A model outside the table gets
 * an empty kind and passes through placement untouched, so callers can hand over any device.
 * Nothing is written to a gateway or unit before its parent has passed the check.
 */
#include "sim/cloud/routes/central_air.h"

#include "sim/cloud/homes.h"
#include "sim/records.h"

namespace domovane::sim {
namespace {

struct AirLevel {
  const char* model;
  const char* kind;
  const char* parentKind;  // Empty for the box, which stands in a room.
  const char* name;
  const char* refusal;
};

constexpr AirLevel kLevels[] = {
    {"wifi_485_test", "wifi_485", "", "485转换器", ""},
    {"gateway_zhonghong", "gateway_zhonghong", "wifi_485", "中央空调网关",
     "中央空调网关只能添加在485转换器下"},
    {"aircondition_zhonghong", "aircondition", "gateway_zhonghong", "中央空调",
     "室内机只能添加在中央空调网关下"},
};

const AirLevel* LevelOf(const std::string& model) {
  for (const AirLevel& level : kLevels) {
    if (model == level.model) return &level;
  }
  return nullptr;
}

}  // namespace

std::string CentralAirKind(const std::string& model) {
  const AirLevel* level = LevelOf(model);
  return level ? level->kind : "";
}

void PlaceCentralAir(const Call& call, JsonObject& device) {
  const AirLevel* level = LevelOf(json::Text(device, "e_model"));
  if (!level) return;
  if (!*level->parentKind) device["serialno"] = call.Required("serialno");
  if (*level->parentKind) {
    const JsonObject& parent = call.homes().Device(call.Required("parentDeviceId"));
    if (json::Text(parent, "e_type") != level->parentKind) throw Refusal{kConflict, level->refusal};
  }
  // A name that the request gave is kept. Otherwise a unit with the indoor address "03" becomes
  // "中央空调03".
  if (device.contains("e_name")) return;
  // Units are told apart by their indoor address.
  const std::string address = json::Text(json::Get(device, "props"), "inneraddr");
  device["e_name"] =
      std::string(level->name) + (json::Text(device, "e_type") == "aircondition" ? address : "");
}

}  // namespace domovane::sim
