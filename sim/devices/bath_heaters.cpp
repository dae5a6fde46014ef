// Bath heaters: functions that exclude each other, the child lock, scenes, and keys that are held.
#include <algorithm>

#include "base/text.h"
#include "sim/cloud/automation/runner.h"
#include "sim/records.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// Serves both to switch everything off and to tell whether the heater runs. The child lock, the
// temperature and "status" are not in it, so switching off leaves the first two alone and "status"
// can be worked out from the rest.
constexpr std::string_view kFunctions[] = {
    "light",  "light2",       "light3",    "heat1",    "heat2",  "heat",   "lightWave", "blow",  "blow2",
    "breath", "breathtiming", "swingwind", "dryhouse", "bathe",  "washup", "purge",     "music", "comfort",
    "baby",   "timing",       "scene",     "scene1",   "scene2", "scene3", "scene4"};
// What each numbered scene switches on.
constexpr std::string_view kScenes[] = {"heat1 blow", "dryhouse breath", "blow swingwind", "breath"};

// An empty value counts as a property that the model does not have.
bool Has(const Order& order, std::string_view name) {
  return !Property(order.device(), name).empty();
}

// Any value but "0" is on, so a scene's number counts as well.
bool IsOn(const Order& order, std::string_view name) {
  return Has(order, name) && Property(order.device(), name) != "0";
}

// A model reports only the properties that it has.
void SetIfFitted(Order& order, std::string_view name, std::string_view value) {
  if (Has(order, name)) order.Set(name, Json(value));
}

void SwitchAllOff(Order& order) {
  for (const std::string_view name : kFunctions) SetIfFitted(order, name, "0");
}

// The function that goes off when `name` comes on; empty for none.
std::string_view Rival(const Order& order, std::string_view name) {
  const bool twoHeaters = json::Text(order.device(), "e_model") == "bathHeater_mcl";
  const bool oneMotor = Property(order.device(), "type") == "0";
  if (name == "heat1" && !twoHeaters) return "heat2";
  if (name == "heat2" && !twoHeaters) return "heat1";
  if (name == "blow") return oneMotor ? "breath" : "blow2";
  if (name == "blow2" || (name == "breath" && oneMotor)) return "blow";
  return {};
}

void StartScene(Order& order, int number) {
  // Scenes count from 1, so scene 2 is kScenes[1], "dryhouse breath". A number outside the table
  // changes nothing here.
  if (number < 1 || number > std::ssize(kScenes)) return;
  SwitchAllOff(order);
  for (const std::string& name : text::Split(kScenes[number - 1], " ")) SetIfFitted(order, name, "1");
}

// Handles what an operation does to other properties, then applies the operation itself. That
// order matters for a scene: StartScene sets "scene" to "0" with all the rest, and the last line
// puts the number back.
void Obey(Order& order, const Operation& operation) {
  const std::string& name = operation.name;
  const bool off = operation.text() == "0";
  if (name == "close" || (name == "status" && off)) {
    SwitchAllOff(order);
  } else if (name == "status") {
    SetIfFitted(order, "light", "1");
  } else if (name == "tempUp" || name == "tempDown") {
    Apply({"temperature", name == "tempUp" ? "inc" : "dec"}, order.device());
  } else if (name == "scene") {
    StartScene(order, json::AsInt(operation.value).value_or(0));
  } else if (name.starts_with("heat") && !off && IsOn(order, "safelock")) {
    // With the child lock on, heating cannot be switched on, and returning here also skips the
    // Apply below. Switching it off still works.
    return;
  } else if (name == "breathtiming") {
    // Timed ventilation is ventilation too; ending either ends both.
    SetIfFitted(order, "breath", off ? "0" : "1");
  } else if (name == "breath" && off) {
    SetIfFitted(order, "breathtiming", "0");
  } else if (!off) {
    // Any other function that comes on sends its rival off first.
    SetIfFitted(order, Rival(order, name), "0");
  }
  Apply(operation, order.device());
}

void RunKeysBoundTo(Simulator& sim, const Order& order, const std::string& heldKey) {
  // A copy, so the loop stays valid if a study that it runs changes the account's list.
  const JsonArray studies = order.account.List(kStudies);
  for (const Json& study : studies) {
    const JsonArray& triggers = json::Array(study, "triggerItems");
    // A study belongs to this heater if its "key" is the device's id. Of its triggers, the first
    // condition of the first one decides, by comparing its value with the held key.
    if (json::Text(study, "key") != order.deviceId || triggers.empty()) continue;
    const JsonArray& conditions = json::Array(triggers.front(), "props");
    if (!conditions.empty() && json::Text(conditions.front(), "value") == heldKey)
      RunStudy(sim, order.account, study.get_object());
  }
}

}  // namespace

void InstallBathHeaters(Simulator& sim) {
  sim.devices().React("bathHeater", [&sim](Order& order) {
    // Only a finger holds a key, so a custom key's own actions cannot start it again.
    const std::optional<Operation> held = order.Take("longPress");
    if (held && !order.originUid.empty()) RunKeysBoundTo(sim, order, held->text());

    // Obey applies the operations itself, so they are taken out of the order. One that the child
    // lock stopped is then not left in it.
    for (const Operation& operation : std::exchange(order.operations, {})) Obey(order, operation);
    // Worked out last, from what is really on: switching off the one function still running also
    // sets "status" to "0", and a "status" that was asked for is overruled.
    const bool running = std::ranges::any_of(kFunctions, [&](auto name) { return IsOn(order, name); });
    SetIfFitted(order, "status", running ? "1" : "0");
  });
}

}  // namespace domovane::sim
