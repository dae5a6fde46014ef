// A service robot: the points that the user keeps with it, and its moves to them.
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// The stored list is the one that came last, whole.
void UpdatePoints(Simulator& sim, Call& call) {
  JsonObject& robot = call.homes().Device(call.Text("deviceId"));
  const Json* data = call.body.if_contains("data");
  if (!data || !data->is_object()) throw Refusal{kBadRequest, "定位数据有误"};
  JsonObject points;
  for (const auto& [name, point] : data->as_object()) {
    if (!point.is_object()) throw Refusal{kBadRequest, "定位数据有误"};
    JsonObject& stored = points[name].emplace_object();
    for (const char* field : {"name", "x", "y", "r"}) stored[field] = json::Text(point, field);
  }
  robot["studyData"] = std::move(points);
  sim.cloud().PushDevices(call.account(), {IdOf(robot)}, call.account().mobile());
}

}  // namespace

void InstallRobots(Simulator& sim) {
  sim.cloud().On("main.deviceHandler.updateRobotStatus", [&sim](Call& call) { UpdatePoints(sim, call); });
  // A move names the point that the robot heads for; it reports that as its "place".
  for (const char* model : {"robot_kxr", "robot_cjs"}) {
    sim.devices().React(model, [](Order& order) {
      if (order.operations.empty()) return;
      const std::string place = order.operations.front().name;
      order.operations.clear();
      order.Set("place", Json(place));
    });
  }
}

}  // namespace domovane::sim
