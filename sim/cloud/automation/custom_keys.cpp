// Custom keys: recorded commands that belong to a device, whose id is their "key".
#include "sim/cloud/automation/runner.h"

namespace domovane::sim {
namespace {

void ListKeys(Call& call) {
  const std::string deviceId = IdOf(call.homes().Device(call.Text("deviceId")));
  JsonArray keys;
  for (const Json& study : call.account().List(kStudies)) {
    if (json::Text(study, "key") == deviceId) keys.push_back(study);
  }
  call.Reply(JsonObject{{"studyList", std::move(keys)}});
}

}  // namespace

void InstallCustomKeys(Simulator& sim) {
  sim.cloud().On("main.userHandler.deviceKeyStudyList", ListKeys);
  sim.cloud().On("main.userHandler.runStudy", [&sim](Call& call) {
    const JsonObject* study = FindById(call.account().List(kStudies), call.Required("studyId"));
    if (!study) throw Refusal{kNotFound, "该指令已被删除"};
    if (!RunStudy(sim, call.account(), *study)) throw Refusal{kConflict, "现在不在该指令的生效时段内"};
  });
}

}  // namespace domovane::sim
