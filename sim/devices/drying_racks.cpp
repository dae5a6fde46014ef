// Drying racks: the bar rises and lowers over a few seconds, reporting that it moves and then where it
// stopped; a function that is switched off at the rack goes off with its power. Racks whose remotes the
// user has taught report nothing of this, so only the properties that a model has change. Also the help
// page that tells how to drive a rack by voice.
#include <map>

#include "base/text.h"
#include "sim/records.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr std::string_view kFunctions[] = {"lighting", "sterilize", "airdrying", "drying", "music", "voice"};

// "operationStatus": 0 still, 1 rising, 2 lowering. "position": 0 part way, 1 at the top, 2 at the foot,
// 3 rising, 4 lowering. "positionPercent": how far it is lowered, 255 while it does not know.
constexpr int kStill = 0;
constexpr int kRising = 1;
constexpr int kLowering = 2;
constexpr int kPartWay = 0;
constexpr int kAtTop = 1;
constexpr int kAtFoot = 2;
constexpr int kUnknownPercent = 255;
constexpr int kStepPercent = 20;  // In each second of travel.
constexpr double kStepSeconds = 1.0;
constexpr int kStepsWithoutPercent = 3;  // The travel of a rack that reports no percentage.

bool Has(const JsonObject& rack, std::string_view name) {
  return !Property(rack, name).empty();
}

// A model reports only the properties that it has.
void SetIfFitted(JsonObject& rack, std::string_view name, int value) {
  if (Has(rack, name)) SetProperty(rack, name, Json(std::to_string(value)));
}

// One run of the bar at a time for each rack; a newer order ends the older run.
class RackMotions {
 public:
  explicit RackMotions(Simulator& sim) : _sim(sim) {}

  void Start(const std::string& id, JsonObject& rack, int target) {
    const int run = ++_runs[id];
    const int from = Percent(rack);
    const bool known = from != kUnknownPercent;
    const int direction = (known ? target < from : target == 0) ? kRising : kLowering;
    SetIfFitted(rack, "operationStatus", direction);
    SetIfFitted(rack, "position", direction == kRising ? 3 : 4);
    Step(id, run, target, kStepsWithoutPercent);
  }

  void Stop(const std::string& id, JsonObject& rack) {
    ++_runs[id];
    SetIfFitted(rack, "operationStatus", kStill);
    const int percent = Percent(rack);
    SetIfFitted(rack, "position", percent == 0 ? kAtTop : percent == 100 ? kAtFoot : kPartWay);
  }

 private:
  static int Percent(const JsonObject& rack) {
    const auto value = text::ToInt(Property(rack, "positionPercent"));
    return value && *value >= 0 && *value <= 100 ? *value : kUnknownPercent;
  }

  void Step(const std::string& id, int run, int target, int stepsLeft) {
    _sim.After(kStepSeconds, [this, id, run, target, stepsLeft] {
      JsonObject* rack = _sim.homes().FindDevice(id);
      if (!rack || _runs[id] != run) return;
      const int from = Percent(*rack);
      const bool reports = Has(*rack, "positionPercent");
      const int now = from == kUnknownPercent ? (target == 0 ? 100 : 0) : from;
      const int next =
          now < target ? std::min(target, now + kStepPercent) : std::max(target, now - kStepPercent);
      if (reports) SetIfFitted(*rack, "positionPercent", next);
      const bool arrived = reports ? next == target : stepsLeft <= 1;
      if (arrived) {
        SetIfFitted(*rack, "operationStatus", kStill);
        SetIfFitted(*rack, "position", target == 0 ? kAtTop : target == 100 ? kAtFoot : kPartWay);
      }
      _sim.cloud().PushDevices(_sim.account(), {id});
      if (!arrived) Step(id, run, target, stepsLeft - 1);
    });
  }

  Simulator& _sim;
  std::map<std::string, int> _runs;
};

void SwitchAllOff(JsonObject& rack) {
  for (const std::string_view name : kFunctions) SetIfFitted(rack, name, 0);
}

void Obey(RackMotions& motions, Order& order, const Operation& operation) {
  JsonObject& rack = order.device();
  const std::string& name = operation.name;
  if (name == "raiseUp") return motions.Start(order.deviceId, rack, 0);
  if (name == "putDown") return motions.Start(order.deviceId, rack, 100);
  if (name == "stop") return motions.Stop(order.deviceId, rack);
  if (name == "closeAll" || name == "close") return SwitchAllOff(rack);
  if (name == "positionPercent") {
    const auto target = json::AsInt(operation.value);
    if (!target || *target < 0 || *target > 100) throw Refusal{kBadRequest, "位置超出范围"};
    return motions.Start(order.deviceId, rack, *target);
  }
  if (name == "status" && operation.text() == "0" && Has(rack, "operationStatus")) SwitchAllOff(rack);
  Apply(operation, rack);
}

}  // namespace

void InstallDryingRacks(Simulator& sim) {
  RackMotions& motions = sim.Get<RackMotions>();
  sim.devices().React("hanger", [&motions](Order& order) {
    // A change at the rack itself is what it reports.
    if (order.originUid.empty()) return;
    for (const Operation& operation : std::exchange(order.operations, {})) Obey(motions, order, operation);
  });
}

}  // namespace domovane::sim
