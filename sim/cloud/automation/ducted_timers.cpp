// The weekly timers of ducted air conditioners. A timer names its air conditioner only in its actions.
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kDuctedTimers[] = "ductedTimers";
// The same number as the runner's kDevice: an action aimed at one device by its id.
constexpr int kDeviceAction = 1;

// The first device action with an id decides. A timer whose actions name A and then B belongs to
// A, and is listed under A alone.
std::string DeviceOf(const JsonObject& study) {
  for (const Json& action : json::Array(study, "items")) {
    if (json::Int(action, "type") == kDeviceAction && !json::Text(action, "deviceId").empty())
      return json::Text(action, "deviceId");
  }
  return "";
}

void List(Call& call) {
  const std::string deviceId = call.Required("deviceId");
  JsonArray listed;
  for (const Json& timer : call.account().List(kDuctedTimers)) {
    if (DeviceOf(json::Object(timer)) == deviceId) listed.push_back(timer);
  }
  call.Reply(JsonObject{{"studyList", std::move(listed)}});
}

// Adds a timer or replaces one. The checks come before any change, so a refused request leaves the
// list as it was.
void Set(Call& call) {
  JsonObject timer = json::Object(call.body, "studyData");
  const std::string deviceId = DeviceOf(timer);
  if (deviceId.empty()) throw Refusal{kBadRequest, "请设置匹配指令"};
  call.homes().Device(deviceId);  // Refuses one that is in no home.

  JsonArray& timers = call.account().List(kDuctedTimers);
  // An id that is no longer in the list gives null too, so such a timer is added again under a new
  // id. The pointer leads into `timers` and is not used after the push_back below.
  JsonObject* stored =
      json::Text(timer, "_id").empty() ? nullptr : FindById(timers, json::Text(timer, "_id"));
  if (stored) {
    *stored = timer;
  } else {
    // The id is set before the timer is stored and answered, so that the phone learns the id which
    // Delete asks for.
    timer["_id"] = call.homes().NewId();
    timers.push_back(timer);
  }
  call.Reply(JsonObject{{"studyData", std::move(timer)}});
}

void Delete(Call& call) {
  // Deleting the same timer twice is refused the second time.
  if (!EraseById(call.account().List(kDuctedTimers), call.Required("timerId")))
    throw Refusal{kNotFound, "该定时已不存在"};
}

}  // namespace

void InstallDuctedTimers(Simulator& sim) {
  sim.cloud().On("main.deviceHandler.getAirconditionDuctedTiming", List);
  sim.cloud().On("main.deviceHandler.setAirconditionDuctedTiming", Set);
  sim.cloud().On("main.deviceHandler.deleteAirconditionDuctedTiming", Delete);
}

}  // namespace domovane::sim
