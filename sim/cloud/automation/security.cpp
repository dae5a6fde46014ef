// Security modes: the two built-in ones and those the user adds, pushed whole after every change.
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kModes[] = "detections";

// Seeds the two built-in modes whenever the list is found empty, so callers go through here and
// not to account.List() directly. The delete handler refuses both built-in keys, so it can't empty
// the list and bring on a second seeding, which would reset "opened" and "excludeDevices".
JsonArray& Modes(Account& account) {
  JsonArray& modes = account.List(kModes);
  if (modes.empty()) {
    const std::string user = IdOf(account.user());
    modes.push_back(JsonObject{{"_id", "mode-outdoor"},
                               {"userId", user},
                               {"name", "外出设防模式"},
                               {"key", "outdoor"},
                               {"opened", true},
                               {"excludeDevices", JsonArray()}});
    modes.push_back(JsonObject{{"_id", "mode-sleep"},
                               {"userId", user},
                               {"name", "睡眠设防模式"},
                               {"key", "sleep"},
                               {"opened", false},
                               {"excludeDevices", JsonArray()}});
  }
  return modes;
}

void PushModes(Cloud& cloud, Account& account) {
  cloud.Push(account, "onDetectionList", Modes(account));
}

// The reference points into the account's stored list, so writing through it changes the account
// itself. An id that matches nothing ends the call with a refusal, before any push.
JsonObject& ModeOf(Call& call) {
  JsonObject* mode = FindById(Modes(call.account()), call.Required("detectionId"));
  if (!mode) throw Refusal{kNotFound, "该设防模式已被删除"};
  return *mode;
}

}  // namespace

void InstallSecurityModes(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.OnLogin([&cloud](Account& account) { PushModes(cloud, account); });
  cloud.On("main.detectionHandler.openDetection", [&cloud](Call& call) {
    JsonObject& mode = ModeOf(call);
    const Json& opened = json::Get(call.body, "opened");
    // Checked before the assignment, so a refused call leaves the mode as it was and pushes
    // nothing.
    if (!opened.is_bool()) throw Refusal{kBadRequest, "opened 应为 true 或 false"};
    mode["opened"] = opened;
    PushModes(cloud, call.account());
  });
  cloud.On("main.detectionHandler.deleteDetection", [&cloud](Call& call) {
    const JsonObject& mode = ModeOf(call);
    const std::string key = json::Text(mode, "key");
    // Built-in modes are told by key, not by id; added ones get the key "custom" and so stay
    // deletable.
    if (key == "sleep" || key == "outdoor") throw Refusal{kBadRequest, "内置的设防模式不能删除"};
    // The record behind `mode` leaves the list here, so it must not be used afterwards.
    EraseById(Modes(call.account()), IdOf(mode));
    PushModes(cloud, call.account());
  });
  cloud.On("main.detectionHandler.editDetection", [&cloud](Call& call) {
    JsonObject& mode = ModeOf(call);
    const Json& excluded = json::Get(call.body, "excludeDevices");
    if (!excluded.is_array()) throw Refusal{kBadRequest, "excludeDevices 应为列表"};
    // Replaces the list and doesn't merge: sending ["a"] over ["a", "b"] leaves only "a".
    mode["excludeDevices"] = excluded;
    PushModes(cloud, call.account());
  });
  cloud.On("main.detectionHandler.addDetection", [&cloud](Call& call) {
    const std::string name = call.Required("name");
    JsonArray& modes = Modes(call.account());
    // Names aren't compared, so adding the same name twice gives two modes, told apart by id.
    modes.push_back(JsonObject{{"_id", call.homes().NewId()},
                               {"userId", IdOf(call.account().user())},
                               {"name", name},
                               {"key", "custom"},
                               {"opened", false},
                               {"excludeDevices", JsonArray()}});
    PushModes(cloud, call.account());
  });
}

}  // namespace domovane::sim
