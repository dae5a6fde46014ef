// Skills: what in a home can trigger one, and the runs that a device's report, a unit's reading, the weather
// or a body sensor starts.
#include <algorithm>
#include <map>

#include "sim/cloud/automation/runner.h"
#include "sim/devices/devices.h"

namespace domovane::sim {
namespace {

constexpr int kDeviceSkill = 1;
constexpr int kWeatherSkill = 2;
constexpr int kLinkage = 3;
constexpr int kDeviceAction = 1;
constexpr int kSensor = 8;

struct MotionCondition {
  const char* name;
  const char* cnName;
  int quietMinutes;  // 0 for movement itself
};

constexpr MotionCondition kConditions[] = {
    {"triggerStatus", "有人移动", 0},       {"notTrigger1", "1分钟无人移动", 1},
    {"notTrigger2", "2分钟无人移动", 2},    {"notTrigger5", "5分钟无人移动", 5},
    {"notTrigger10", "10分钟无人移动", 10}, {"darkTriggerStatus", "有人移动且光线较暗", 0},
};

// How many times each sensor has reported movement, so that a wait for quiet knows whether it was broken.
struct MotionReports {
  explicit MotionReports(Simulator&) {}
  std::map<std::string, std::int64_t> counts;
};

// What a linkage with auto-recovery changed when the quiet came, by the linkage's id: the next movement
// puts it back.
struct Recoveries {
  explicit Recoveries(Simulator&) {}
  std::map<std::string, std::vector<std::pair<std::string, Operation>>> pending;
};

void ListConditions(Call& call) {
  call.homes().Home(call.Required("homeId"));
  JsonArray list;
  for (const MotionCondition& condition : kConditions) {
    list.push_back(JsonObject{{"name", condition.name},
                              {"cnName", condition.cnName},
                              {"type", "none"},
                              {"notTrigger", condition.quietMinutes > 0 ? 1 : 0}});
  }
  call.Reply(JsonObject{{"list", std::move(list)}});
}

JsonObject Choice(const char* name, const char* value) {
  return {{"cnName", name}, {"value", value}};
}

JsonObject EnumProp(const char* name, const char* cnName, JsonArray choices) {
  return {{"type", "enum"}, {"name", name}, {"cnName", cnName}, {"enumList", std::move(choices)}};
}

JsonObject NumberProp(const char* name, const char* cnName, double value, int min, int max) {
  return {{"type", "integer"}, {"name", name}, {"cnName", cnName}, {"value", value},
          {"min", min},        {"max", max},   {"step", 1}};
}

// What a device of the kind reports that a skill can wait for; nothing for a kind that reports nothing.
JsonArray PropsOfKind(const JsonObject& device) {
  const std::string kind = json::Text(device, "e_type");
  const JsonObject& props = json::Object(device, "props");
  if (kind == "gateMagnetic") {
    return {EnumProp("triggerStatus", "门磁", {Choice("打开", "1"), Choice("关闭", "0")})};
  }
  if (kind == "humanDetection") {
    return {JsonObject{{"type", "none"}, {"name", "triggerStatus"}, {"cnName", "有人经过"}}};
  }
  if (kind == "temperatureHumidity") {
    return {NumberProp("temperature", "温度", json::Number(props, "temperature"), -20, 60),
            NumberProp("humidity", "湿度", json::Number(props, "humidity"), 0, 100)};
  }
  if (props.contains("status") && kind != "switchPanel") {
    return {EnumProp("status", "开关", {Choice("打开", "1"), Choice("关闭", "0")})};
  }
  return {};
}

JsonObject Grid(const JsonObject& room) {
  return {{"id", IdOf(room)}, {"name", json::Text(room, "name")}};
}

// What can trigger a skill; or, for `controls`, the devices that a linkage can switch.
void ListItems(Call& call, bool controls) {
  const std::string homeId = call.Required("homeId");
  call.homes().Home(homeId);
  JsonArray items;
  call.homes().ForEach(Level::Hub, [&](const Place& place) {
    if (controls || IdOf(*place.home) != homeId) return;
    items.push_back(JsonObject{{"type", "centerBox"}, {"props", JsonArray()}, {"extraInfo", JsonObject()}});
  });
  // A unit's readings head a room's controls too, though nothing can switch them.
  call.homes().ForEach(Level::Unit, [&](const Place& place) {
    if (IdOf(*place.home) != homeId) return;
    const JsonObject& unit = *place.record;
    JsonObject terminal = unit;
    terminal.erase("subDevices");
    items.push_back(JsonObject{
        {"type", "terminal"},
        {"props", JsonArray{NumberProp("temperature", "温度", json::Number(unit, "temperature"), -20, 60),
                            NumberProp("humidity", "湿度", json::Number(unit, "humidity"), 0, 100)}},
        {"extraInfo", JsonObject{{"grid", Grid(*place.room)}, {"terminal", std::move(terminal)}}}});
  });
  call.homes().ForEach(Level::Device, [&](const Place& place) {
    if (IdOf(*place.home) != homeId) return;
    JsonArray props = PropsOfKind(*place.record);
    const bool switches = props.size() == 1 && json::Text(props.front(), "name") == "status";
    if (props.empty() || (controls && !switches)) return;
    JsonObject device = *place.record;
    device.erase("subDevices");
    const std::string kind = json::Text(device, "e_type");
    items.push_back(
        JsonObject{{"type", kind},
                   {"model", json::Text(device, "e_model")},
                   {"props", std::move(props)},
                   {"extraInfo", JsonObject{{"grid", Grid(*place.room)}, {"device", std::move(device)}}}});
  });
  call.Reply(JsonObject{{"items", std::move(items)}});
}

bool Meets(const JsonObject& condition, const Json& reported) {
  const std::string method = json::Text(condition, "method");
  const Json& wanted = json::Get(condition, "value");
  if (method == "set") return wanted.is_null() || json::AsText(wanted) == json::AsText(reported);
  const double value = std::stod(json::AsText(reported).value_or("0"));
  const double bound = std::stod(json::AsText(wanted).value_or("0"));
  return method == ">" ? value > bound : method == "<" ? value < bound : value == bound;
}

// A reading that is no number meets no comparison.
bool MeetsReading(const JsonObject& condition, const Json& reported) {
  try {
    return Meets(condition, reported);
  } catch (const std::exception&) {
    return false;
  }
}

// The first condition of the skill's one trigger, when the skill is of `type`.
const JsonObject* ConditionOf(const Json& study, int type) {
  const JsonArray& triggers = json::Array(study, "triggerItems");
  if (json::Int(study, "type") != type || triggers.empty()) return nullptr;
  const JsonArray& conditions = json::Array(triggers.front(), "props");
  return conditions.empty() ? nullptr : conditions.front().if_object();
}

// The values that a linkage's device actions are about to change, as the devices hold them now.
std::vector<std::pair<std::string, Operation>> StatesBefore(Account& account, const JsonObject& linkage) {
  std::vector<std::pair<std::string, Operation>> states;
  for (const Json& action : json::Array(linkage, "items")) {
    if (json::Int(action, "type") != kDeviceAction) continue;
    const std::string id = json::Text(action, "deviceId");
    const auto place = account.homes().Find(Level::Device, id);
    if (!place) continue;
    const JsonObject& props = json::Object(*place->record, "props");
    for (const Json& prop : json::Array(action, "props")) {
      const std::string name = json::Text(prop, "name");
      if (props.contains(name)) states.emplace_back(id, Operation{.name = name, .value = props.at(name)});
    }
  }
  return states;
}

bool RecoversByItself(const JsonObject& linkage) {
  const JsonArray& triggers = json::Array(linkage, "triggerItems");
  if (triggers.empty()) return false;
  for (const Json& prop : json::Array(triggers.front(), "props")) {
    if (json::Text(prop, "name") == "autoRecovery") return json::Text(prop, "value") == "1";
  }
  return false;
}

// Movement has come back: what the quiet changed goes back as it was.
void Recover(Simulator& sim, Account& account, const std::string& linkageId) {
  auto& pending = sim.Get<Recoveries>().pending;
  const auto found = pending.find(linkageId);
  if (found == pending.end()) return;
  const auto states = std::move(found->second);
  pending.erase(found);
  for (const auto& [id, operation] : states) {
    try {
      sim.devices().Operate(account, id, {operation});
    } catch (const Refusal&) {
      // A device that has gone or gone offline stays as it is.
    }
  }
}

// Runs the quiet's linkage, and keeps what it changed when it is to switch back.
void RunQuiet(Simulator& sim, Account& account, const JsonObject& linkage) {
  std::vector<std::pair<std::string, Operation>> before = StatesBefore(account, linkage);
  if (RunStudy(sim, account, linkage) && RecoversByItself(linkage))
    sim.Get<Recoveries>().pending[IdOf(linkage)] = std::move(before);
}

}  // namespace

void ReportReading(Simulator& sim, Account& account, const std::string& id, const std::string& name,
                   const Json& reported, const Json& before) {
  std::vector<JsonObject> fired;
  for (const Json& study : account.List(kStudies)) {
    const JsonObject* condition = ConditionOf(study, kDeviceSkill);
    if (!condition || json::Text(json::Array(study, "triggerItems").front(), "deviceId") != id) continue;
    if (json::Text(*condition, "name") != name || !MeetsReading(*condition, reported)) continue;
    // A comparison runs as the reading crosses into it, not at every reading that stays there.
    const bool compares = json::Text(*condition, "method") != "set";
    if (compares && !before.is_null() && MeetsReading(*condition, before)) continue;
    fired.push_back(study.as_object());
  }
  for (const JsonObject& study : fired) RunStudy(sim, account, study);
}

void ReportWeather(Simulator& sim, Account& account, const std::string& homeId, int before, int now) {
  std::vector<JsonObject> fired;
  for (const Json& study : account.List(kStudies)) {
    const JsonObject* condition = ConditionOf(study, kWeatherSkill);
    if (!condition || json::Text(study, "homeId") != homeId) continue;
    const int code = static_cast<int>(json::Number(*condition, "value"));
    // Its method says whether it waits for the weather's beginning or its end.
    const std::string method = json::Text(*condition, "method");
    const bool begins = method == "1" && now == code && before != code;
    const bool ends = method == "2" && before == code && now != code;
    if (begins || ends) fired.push_back(study.as_object());
  }
  for (const JsonObject& study : fired) RunStudy(sim, account, study);
}

namespace {

// When a sensor of a linkage reports movement: those waiting for movement run now, those waiting for
// quiet run once that long has passed without another report. A run counts each report only once.
void FireLinkages(Simulator& sim, Account& account, const std::string& sensorId) {
  const std::int64_t report = ++sim.Get<MotionReports>().counts[sensorId];
  for (const Json& study : account.List(kStudies)) {
    const JsonArray& triggers = json::Array(study, "triggerItems");
    if (json::Int(study, "type") != kLinkage || triggers.empty()) continue;
    const bool watched = std::ranges::any_of(triggers, [&](const Json& trigger) {
      return json::Int(trigger, "type") == kSensor && json::Text(trigger, "deviceId") == sensorId;
    });
    const JsonArray& props = json::Array(triggers.front(), "props");
    if (!watched || props.empty()) continue;
    Recover(sim, account, IdOf(study.as_object()));
    const std::string name = json::Text(props.front(), "name");
    for (const MotionCondition& condition : kConditions) {
      if (name != condition.name) continue;
      if (condition.quietMinutes == 0) {
        RunStudy(sim, account, study.as_object());
        continue;
      }
      Account* owner = &account;
      sim.After(condition.quietMinutes * 60.0, [&sim, owner, sensorId, report, id = IdOf(study.as_object())] {
        const JsonObject* still = FindById(owner->List(kStudies), id);
        if (still && sim.Get<MotionReports>().counts[sensorId] == report) RunQuiet(sim, *owner, *still);
      });
    }
  }
}

// After the change is applied, so that the skill sees what the device now reports.
// A body sensor that sees someone also tells the phone, whose panel of it lights up.
void WatchReports(Simulator& sim, Order& order) {
  Account* account = &order.account;
  const JsonObject& device = order.device();
  const bool sensesMotion = json::Text(device, "e_type") == "humanDetection";
  for (const Operation& operation : order.operations) {
    const JsonObject& props = json::Object(device, "props");
    const Json before = props.contains(operation.name) ? props.at(operation.name) : Json(nullptr);
    sim.After(0, [&sim, account, id = order.deviceId, operation, before, sensesMotion] {
      ReportReading(sim, *account, id, operation.name, operation.value, before);
      if (operation.name != "triggerStatus" || operation.text() != "1") return;
      if (sensesMotion) sim.cloud().Push(*account, "onDeviceOperation", JsonObject{{"deviceId", id}});
      FireLinkages(sim, *account, id);
    });
  }
}

void Report(Simulator& sim, const std::string& id, const char* name, const char* value) {
  sim.devices().Operate(sim.account(), id, {{.name = name, .value = value}});
}

}  // namespace

void InstallSkills(Simulator& sim) {
  sim.cloud().On("main.deviceHandler.getCanTriggerItems", [](Call& call) { ListItems(call, false); });
  sim.cloud().On("main.deviceHandler.getHumanDetectionTriggerProps", ListConditions);
  sim.cloud().On("main.deviceHandler.getHumanDetectionControlItems",
                 [](Call& call) { ListItems(call, true); });
  sim.devices().React("*", [&sim](Order& order) { WatchReports(sim, order); });
  sim.commands().AddAction("door", "ID open|close", "has a door sensor report that the door opens or closes",
                           [&sim](const Words& arguments) {
                             if (arguments[1] != "open" && arguments[1] != "close")
                               throw Refusal{kBadRequest, "a door opens or closes"};
                             Report(sim, arguments[0], "triggerStatus", arguments[1] == "open" ? "1" : "0");
                           });
  sim.commands().AddAction(
      "motion", "ID", "has a body sensor report movement",
      [&sim](const Words& arguments) { Report(sim, arguments[0], "triggerStatus", "1"); });
}

}  // namespace domovane::sim
