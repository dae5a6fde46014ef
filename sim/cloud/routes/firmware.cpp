// Firmware versions and updates, and the swing types of the bath heaters that have a louvre.
//
// A device's versions are its record's "firmware": {"main": {"current", "last"}, "wifi": ...}. An update
// downloads in steps of a second, installs, and ends on the latest version; each step is an
// "onDeviceVersion" push.
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr const char* kParts[] = {"main", "zigbee", "wifi"};
constexpr int kDownloadSteps[] = {0, 35, 70, 100};
constexpr double kStepSeconds = 1;

JsonObject* PartOf(JsonObject& device, const std::string& type) {
  if (!device.contains("firmware") || !device["firmware"].is_object()) return nullptr;
  JsonObject& firmware = device["firmware"].as_object();
  return firmware.contains(type) && firmware[type].is_object() ? &firmware[type].as_object() : nullptr;
}

void Answer(Call& call) {
  JsonObject& device = call.homes().Device(call.Text("deviceId"));
  JsonObject versions;
  for (const char* type : kParts) {
    const JsonObject* part = PartOf(device, type);
    if (!part) continue;
    versions[type] = JsonObject{{"current", json::Text(*part, "current")},
                                {"last", json::Text(*part, "last")},
                                {"status", json::Int(*part, "status")},
                                {"progress", json::Int(*part, "progress")}};
  }
  call.Reply(versions);
}

// One step of an update: records it on the device and pushes it. The device may be gone by then.
void Step(Simulator& sim, Account& account, const std::string& deviceId, const std::string& type, int status,
          int progress) {
  JsonObject* device = account.homes().FindDevice(deviceId);
  JsonObject* part = device ? PartOf(*device, type) : nullptr;
  if (!part) return;
  (*part)["status"] = status;
  (*part)["progress"] = progress;
  if (status == 0) (*part)["current"] = json::Text(*part, "last");
  sim.cloud().Push(account, "onDeviceVersion",
                   JsonObject{{"deviceId", deviceId},
                              {"type", type},
                              {"current", json::Text(*part, "current")},
                              {"status", status},
                              {"progress", progress}});
}

void Update(Simulator& sim, Call& call) {
  JsonObject& device = call.homes().Device(call.Text("deviceId"));
  const std::string deviceId = IdOf(device);
  const std::string type = call.Required("type");
  JsonObject* part = PartOf(device, type);
  if (!part) throw Refusal{kBadRequest, "该设备没有可以升级的固件"};
  if (!json::Bool(device, "isOnline", true)) throw Refusal{kBadRequest, "设备不在线，无法升级"};
  if (json::Int(*part, "status") != 0) throw Refusal{kBadRequest, "设备正在升级中，请稍候"};

  Account& account = call.account();
  double at = 0.5;
  for (const int progress : kDownloadSteps) {
    sim.After(
        at, [&sim, &account, deviceId, type, progress] { Step(sim, account, deviceId, type, 1, progress); });
    at += kStepSeconds;
  }
  sim.After(at, [&sim, &account, deviceId, type] { Step(sim, account, deviceId, type, 2, 100); });
  sim.After(at + 2 * kStepSeconds,
            [&sim, &account, deviceId, type] { Step(sim, account, deviceId, type, 0, 0); });
}

// The louvre's angles, by model; a heater without a louvre has none.
void SwingTypes(Call& call) {
  JsonArray list;
  if (call.Required("e_model") == "bathHeater_yongqiwl2") {
    list = {JsonObject{{"value", "01d0084c05ae016400"}, {"content", "摆页类型I"}},
            JsonObject{{"value", "0064054c04ae016400"}, {"content", "摆页类型Ⅱ"}},
            JsonObject{{"value", "custom"}, {"content", "自定义角度"}}};
  }
  call.Reply(JsonObject{{"list", list}});
}

}  // namespace

void InstallFirmware(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.On("main.deviceHandler.deviceVersion", Answer);
  cloud.On("main.deviceHandler.updateDeviceVersion", [&sim](Call& call) { Update(sim, call); });
  cloud.On("main.deviceHandler.swingwindType", SwingTypes);
}

}  // namespace domovane::sim
