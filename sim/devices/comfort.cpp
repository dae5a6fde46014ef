// Water heaters, towel racks, wall selectors, fans and the temperature box: devices that store what they are
// told, but for a start at a set time and a fan's timer, which the device itself counts.
#include "platform/engine/clock.h"
#include "sim/records.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kLongestFanTimer = 8;  // Hours; one more turns it off.

// Sets or clears the start, and switches the heater on when its time comes, unless the start has been
// changed by then.
void OpenAtTime(Simulator& sim, Call& call) {
  const std::string id = IdOf(call.homes().Device(call.Required("deviceId")));
  const std::string status = call.Required("status");
  if (status != "0" && status != "1") throw Refusal{kBadRequest, "预约状态有误"};
  const std::optional<std::int64_t> time = json::AsLong(json::Get(call.body, "time"));
  if (!time || (status == "1" && *time <= Clock::o().UnixMillis()))
    throw Refusal{kBadRequest, "预约时间有误"};

  JsonObject& heater = call.homes().Device(id);
  SetProperty(heater, "timing", Json(status == "1" ? "1" : ""));
  SetProperty(heater, "timingTime", status == "1" ? Json(*time) : Json(0));
  sim.cloud().PushDevices(call.account(), {id}, call.account().mobile());
  if (status == "0") return;

  const double seconds = static_cast<double>(*time - Clock::o().UnixMillis()) / 1000;
  sim.After(seconds, [&sim, id, time = *time] {
    Account& account = sim.account();
    if (json::Long(json::Object(account.homes().Device(id), "props"), "timingTime") != time) return;
    sim.devices().Operate(
        account, id,
        {{"status", "set", Json("1")}, {"timing", "set", Json("")}, {"timingTime", "set", Json(0)}});
  });
}

}  // namespace

void InstallComfortDevices(Simulator& sim) {
  sim.cloud().On("main.deviceHandler.timingOpen", [&sim](Call& call) { OpenAtTime(sim, call); });

  // A switch of the selector is told 2, and turns over.
  sim.devices().React("sceneSelector_corvane", [](Order& order) {
    for (Operation& operation : order.operations) {
      if (!operation.name.starts_with("switchStatus") || operation.text() != "2") continue;
      const std::string now = Property(order.device(), operation.name);
      operation.value = Json(now == "0" || now.empty() ? "1" : "0");
    }
  });

  // The timer key of the fan adds an hour, and past the longest turns the timer off.
  sim.devices().React("fan_yongqi", [](Order& order) {
    if (!order.Take("timing")) return;
    const int hours = json::Int(json::Object(order.device(), "props"), "timingime");
    order.operations.push_back(
        {"timingime", "set", Json(std::to_string(hours >= kLongestFanTimer ? 0 : hours + 1))});
  });
}

}  // namespace domovane::sim
