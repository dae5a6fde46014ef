// Skills: what in a home can trigger one, and the runs that a device's report or a door sensor starts.
#include <algorithm>
#include <map>

#include "sim/cloud/automation/runner.h"
#include "sim/devices/devices.h"

namespace domovane::sim {
namespace {

constexpr int kDeviceSkill = 1;
constexpr int kLinkage = 3;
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
  call.homes().ForEach(Level::Unit, [&](const Place& place) {
    if (controls || IdOf(*place.home) != homeId) return;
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

// Runs each skill of the account whose trigger is this device reporting this property so.
void FireSkills(Simulator& sim, Account& account, const std::string& deviceId, const std::string& name,
                const Json& reported) {
  std::vector<JsonObject> fired;
  for (const Json& study : account.List(kStudies)) {
    const JsonArray& triggers = json::Array(study, "triggerItems");
    if (json::Int(study, "type") != kDeviceSkill || triggers.empty()) continue;
    const Json& trigger = triggers.front();
    const JsonArray& conditions = json::Array(trigger, "props");
    if (json::Text(trigger, "deviceId") != deviceId || conditions.empty()) continue;
    const JsonObject& condition = conditions.front().as_object();
    try {
      if (json::Text(condition, "name") == name && Meets(condition, reported))
        fired.push_back(study.as_object());
    } catch (const std::exception&) {
      // A reading that is no number meets no comparison.
    }
  }
  for (const JsonObject& study : fired) RunStudy(sim, account, study);
}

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
        if (still && sim.Get<MotionReports>().counts[sensorId] == report) RunStudy(sim, *owner, *still);
      });
    }
  }
}

// After the change is applied, so that the skill sees what the device now reports.
void WatchReports(Simulator& sim, Order& order) {
  Account* account = &order.account;
  for (const Operation& operation : order.operations) {
    sim.After(0, [&sim, account, id = order.deviceId, operation] {
      FireSkills(sim, *account, id, operation.name, operation.value);
      if (operation.name == "triggerStatus" && operation.text() == "1") FireLinkages(sim, *account, id);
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
