// Binding lights to the keys of switch panels, and to each other.
#include <algorithm>

#include "sim/devices/switch_panels.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// Whether the light is wired to that key, rather than bound to it later.
bool IsOwnLight(const JsonObject& light, const JsonObject& panel, int key) {
  // The key is compared as text, because the light's "theIndex" is read as a string: key 2 matches
  // "2". Both tests are needed, since lights of other panels can carry the same index.
  return json::Text(light, "parentDeviceId") == IdOf(panel) &&
         Property(light, "theIndex") == std::to_string(key);
}

// Gives one row for each key from 1 to the panel's key count, so a key without lights still
// appears, with an empty "lightList".
void ListKeysOfPanel(Call& call) {
  const JsonObject& panel = call.homes().Device(call.Text("switchID"));
  JsonArray keys;
  for (int key = 1; key <= KeyCount(panel); ++key) {
    JsonObject row{
        {"theIndex", key}, {"deviceId", IdOf(panel)}, {"isDefault", false}, {"lightList", JsonArray()}};
    for (const std::string& id : IdList(panel, LightListOf(key))) {
      const JsonObject* light = call.homes().FindDevice(id);
      // A bound id can outlive its light. Such an id is left out of the reply but stays in the
      // panel's own list.
      if (!light) continue;
      Items(row, "lightList").emplace_back(id);
      if (IsOwnLight(*light, panel, key)) Merge(row, {{"originLight", id}, {"isDefault", true}});
    }
    keys.push_back(std::move(row));
  }
  call.Reply(std::move(keys));
}

// The reverse of ListKeysOfPanel: no list of keys is read from the light, so every device's key
// lists are searched for its id.
void ListKeysOfLight(Call& call) {
  const JsonObject& light = call.homes().Device(call.Text("lightId"));
  JsonArray keys;
  call.homes().ForEach(Level::Device, [&](const Place& place) {
    const JsonObject& panel = *place.record;
    // The walk meets devices of all kinds, so it tries the highest key number there can be instead
    // of asking each one for its key count.
    for (int key = 1; key <= kMostKeys; ++key) {
      if (std::ranges::count(IdList(panel, LightListOf(key)), IdOf(light)) == 0) continue;
      // Here "theIndex" is text, while ListKeysOfPanel sends it as a number.
      keys.push_back(JsonObject{{"theIndex", std::to_string(key)},
                                {"deviceId", IdOf(panel)},
                                {"isDefault", IsOwnLight(light, panel, key)}});
    }
  });
  call.Reply(std::move(keys));
}

// Turns the request's "switchIndex" into the name of that key's light list. On a panel of three
// keys, 0 and 4 are refused, so neither BindKey nor UnbindKey touches a list for a key that the
// panel lacks.
std::string AskedLightList(const Call& call, const JsonObject& panel) {
  const int key = json::Int(call.body, "switchIndex");
  if (key < 1 || key > KeyCount(panel)) throw Refusal{kBadRequest, "该开关没有这个按键"};
  return LightListOf(key);
}

void BindKey(Call& call) {
  JsonObject& panel = call.homes().Device(call.Text("switchID"));
  AddToIdList(panel, AskedLightList(call, panel), IdOf(call.homes().Device(call.Text("lightID"))));
}

void UnbindKey(Call& call) {
  JsonObject& panel = call.homes().Device(call.Text("switchID"));
  // The light's id is used as given, without fetching its record, so unbinding doesn't depend on
  // the light still being there.
  RemoveFromIdList(panel, AskedLightList(call, panel), call.Text("lightID"));
}

// A group is written on both sides: each member's "master" names the master, and the master's
// "slave" list names the others. The refusals come before the first write, so a refused call
// leaves both lights as they were.
void BindLight(Call& call) {
  Homes& homes = call.homes();
  const std::string masterId = call.Text("masterID");
  const std::string slaveId = call.Text("slaveID");
  const std::string mastersMaster = Property(homes.Device(masterId), "master");
  if (masterId == slaveId) throw Refusal{kBadRequest, "不能和自己绑定"};
  // A master names itself as its own master, so it can take further slaves: after A takes B, A may
  // still take C, but B may take none.
  if (!mastersMaster.empty() && mastersMaster != masterId) throw Refusal{kConflict, "该灯已经是副控"};

  // This must come before the new master is written, since that write replaces the slave's link to
  // its former group.
  LeaveLightGroup(homes, slaveId);
  SetProperty(homes.Device(slaveId), "master", Json(masterId));
  SetProperty(homes.Device(masterId), "master", Json(masterId));
  AddToIdList(homes.Device(masterId), "slave", slaveId);
}

}  // namespace

void InstallLightBinding(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.On("main.deviceHandler.getSwitchBindList", ListKeysOfPanel);
  cloud.On("main.deviceHandler.getLightBindList", ListKeysOfLight);
  cloud.OnTreeEdit("main.deviceHandler.bindSwitchToLight", BindKey);
  cloud.OnTreeEdit("main.deviceHandler.unbindSwitchToLight", UnbindKey);
  cloud.OnTreeEdit("main.deviceHandler.bindLight", BindLight);
  cloud.OnTreeEdit("main.deviceHandler.unbindLight",
                   [](Call& call) { LeaveLightGroup(call.homes(), call.Text("lightID")); });
  // The light blinks and ends as it was.
  cloud.On("main.deviceHandler.testLight", [&sim](Call& call) {
    // The list of operations is empty, so the call asks for no change of state.
    sim.devices().Operate(call.account(), call.Text("deviceId"), {}, call.account().mobile());
  });
}

}  // namespace domovane::sim
