/*
 * Keeps wall panels and the lights on their keys in step within one order. A light's order goes
 * straight to SwitchLight, while a panel's order goes there once for each light on a key that
 * changes; SwitchLight then spreads the status over the light's group and the keys of its members.
 * AddSwitchPanel creates the properties that these reactions read, and LeaveLightGroup undoes the
 * master and slave links that they follow.
 */
#include "sim/devices/switch_panels.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

std::string StatusOf(int key) {
  return fmt::format("switchStatus{}", key);
}

// Sets a light, the lights of its group, and the key that each of them sits on.
void SwitchLight(Order& order, const std::string& lightId, const std::string& status) {
  Homes& homes = order.account.homes();
  const JsonObject* light = homes.FindDevice(lightId);
  if (!light) return;
  // A light without a known master forms a group of its own. Otherwise the master's "slave" list
  // and the master replace it, so the light itself is switched only as part of that list.
  std::vector<std::string> group{lightId};
  if (const JsonObject* master = homes.FindDevice(Property(*light, "master"))) {
    group = IdList(*master, "slave");
    group.push_back(IdOf(*master));
  }
  for (const std::string& id : group) {
    const JsonObject* member = homes.FindDevice(id);
    if (!member) continue;
    const int key = json::Int(json::Object(*member, "props"), "theIndex");
    order.SetOn(id, "status", Json(status));
    // A member whose "theIndex" is not above 0 sits on no key, so no panel is told.
    if (key > 0) order.SetOn(json::Text(*member, "parentDeviceId"), StatusOf(key), Json(status));
  }
}

void ReactAsLight(Order& order) {
  if (const auto status = order.Find("status")) SwitchLight(order, order.deviceId, status->text());
}

// Triggers are taken out of the order for all possible keys; only a key whose status is in the
// order drives its lights.
void ReactAsPanel(Order& order) {
  for (int key = 1; key <= kMostKeys; ++key) {
    order.Take(fmt::format("switchTrigger{}", key));
    const auto status = order.Find(StatusOf(key));
    if (!status) continue;
    for (const std::string& id : IdList(order.device(), LightListOf(key)))
      SwitchLight(order, id, status->text());
  }
}

}  // namespace

int KeyCount(const JsonObject& panel) {
  // The clamp keeps odd counts usable: 0 gives 1, 9 gives 4, and a panel without the property
  // counts 3.
  return std::clamp(json::Int(json::Object(panel, "props"), "lightCount", 3), 1, kMostKeys);
}

std::string LightListOf(int key) {
  return fmt::format("lightList{}", key);
}

std::string AddSwitchPanel(Homes& homes, const std::string& roomId, JsonObject fields, int keys) {
  const std::string lightModel = text::ReplaceAll(json::Text(fields, "e_model"), "switchPanel", "light");
  fields["e_type"] = "switchPanel";
  fields["lightCount"] = keys;
  SetProperty(fields, "lightCount", keys);
  const std::string panelId = IdOf(homes.AddDevice(roomId, fields));
  for (int key = 1; key <= keys; ++key) {
    const JsonObject light{{"e_name", "未命名"},
                           {"e_type", "light"},
                           {"e_model", lightModel},
                           {"props", JsonObject{{"status", "0"}, {"theIndex", key}}}};
    const std::string lightId = IdOf(homes.AddSubDevice(panelId, light));
    // The panel is looked up by id each time, so no reference to it is held while AddSubDevice
    // changes the homes.
    SetProperty(homes.Device(panelId), LightListOf(key), Json(lightId));
    SetProperty(homes.Device(panelId), StatusOf(key), "0");
  }
  return panelId;
}

// The master is found before the link to it is cleared. With master A and slaves B and C, freeing
// B leaves A and C bound; freeing C as well empties A's list, and A then drops its own "master"
// too. Freeing A, which names itself as master, frees B and C at once.
void LeaveLightGroup(Homes& homes, const std::string& lightId) {
  JsonObject& light = homes.Device(lightId);
  JsonObject* master = homes.FindDevice(Property(light, "master"));
  SetProperty(light, "master", "");
  if (!master) return;
  // A list of its own, since the loop shortens the stored "slave" list as it goes.
  const std::vector<std::string> leaving = master == &light ? IdList(light, "slave") : std::vector{lightId};
  for (const std::string& id : leaving) {
    RemoveFromIdList(*master, "slave", id);
    if (JsonObject* slave = homes.FindDevice(id)) SetProperty(*slave, "master", "");
  }
  if (IdList(*master, "slave").empty()) SetProperty(*master, "master", "");
}

void InstallSwitchPanels(Simulator& sim) {
  sim.devices().React("light", ReactAsLight);
  sim.devices().React("custom", ReactAsLight);
  sim.devices().React("switchPanel", ReactAsPanel);
}

}  // namespace domovane::sim
