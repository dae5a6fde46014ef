#include "sim/cloud/routes/provisioning.h"

#include "platform/crypto/crypto.h"
#include "sim/devices/pairing.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kSecondGenerationHub[] = "11";
constexpr char kV2[] = "kvd-q060101";
constexpr char kZigbeeUnit[] = "12";

std::string NewKey(Homes& homes) {
  return crypto::Md5(homes.NewId());
}

std::string KindOfWifiModel(const std::string& model) {
  if (model.starts_with("wifizpdev")) return "w485";
  return model == "wifi485dev" ? "wifi_485" : KindOfModel(model);
}

// A device that is set up again replaces its old record.
JsonObject& Register(Call& call, const std::string& model, JsonObject device) {
  Homes& homes = call.homes();
  const std::string serialno = call.Required("serialno");
  // A bed's controller names the bed in place of a room.
  const std::string where = call.Text("homeGridId");
  const bool isPart = homes.FindDevice(where) != nullptr;
  if (!isPart) homes.Room(where);
  if (const JsonObject* old = FindHardware(homes, Level::Device, serialno))
    homes.Take(Level::Device, IdOf(*old));

  Merge(
      device,
      {{"e_type", KindOfWifiModel(model)}, {"e_model", model}, {"serialno", serialno}, {"isOnline", false}});
  if (!device.contains("deviceKey")) device["deviceKey"] = NewKey(homes);
  return isPart ? homes.AddSubDevice(where, device) : homes.AddDevice(where, device);
}

void AddPlatformDevice(Call& call) {
  JsonObject device{{"props", JsonObject{{"status", "0"}}}};
  for (const Operation& operation : ReadOperations(json::Array(call.body, "props"))) Apply(operation, device);
  // One that was given a reserved identity has the reserved key for a serial number.
  if (!call.Text("deviceId").empty())
    Merge(device, {{"_id", call.Text("deviceId")}, {"deviceKey", call.Text("serialno")}});
  const std::string side = call.Text("deviceNameType");
  if (!side.empty()) device["e_name"] = side == "leftBed" ? "左床" : "右床";
  call.Reply(Register(call, call.Required("e_model"), device));
}

void AddHub(Call& call) {
  const std::string serialno = call.Required("serialno");
  if (json::Has(call.homes().Floor(call.Text("layerId")), "centerBox"))
    throw Refusal{kConflict, "该楼层已经绑定过主控"};
  if (FindHardware(call.homes(), Level::Hub, serialno)) throw Refusal{kConflict, "该主控已被绑定"};
  call.homes().SetHub(call.Text("layerId"), {{"serialno", serialno},
                                             {"deviceType", call.Text("deviceType")},
                                             {"ssid", call.Text("ssid")},
                                             {"isOnline", call.Text("deviceType") != kSecondGenerationHub}});
}

JsonObject& AddUnit(Call& call, JsonObject unit) {
  if (json::Has(call.homes().Room(call.Text("homeGridId")), "terminal"))
    throw Refusal{kConflict, "该房间已经绑定过单元"};
  Merge(unit, {{"ssid", call.Text("ssid")}, {"isOnline", false}});
  return call.homes().SetUnit(call.Text("homeGridId"), unit);
}

// The unit takes the key to the cloud, which knows it by that.
void ReplyWithUnit(Call& call, JsonObject& unit) {
  unit["deviceKey"] = NewKey(call.homes());
  call.Reply(JsonObject{{"_id", IdOf(unit)},
                        {"deviceKey", unit["deviceKey"]},
                        {"isCenterBox", json::Bool(unit, "isCenterBox")}});
}

// On a floor without a hub, a V2 unit becomes that too.
void AddV2Unit(Call& call) {
  const JsonObject& floor = *call.homes().Locate(Level::Room, call.Text("homeGridId")).floor;
  const std::string floorId = IdOf(floor);
  const bool isHub = !json::Has(floor, "centerBox");
  const std::string serialno = call.Required("wifimac");
  ReplyWithUnit(call, AddUnit(call, {{"serialno", serialno}, {"deviceType", kV2}, {"isCenterBox", isHub}}));
  if (isHub) call.homes().SetHub(floorId, {{"serialno", serialno}, {"deviceType", kV2}, {"isOnline", false}});
}

// A V2 hub is one of its floor's units, and takes them all with it.
void RemoveHub(Call& call) {
  Homes& homes = call.homes();
  const std::string id = call.Text("centerBoxId");
  const Place hub = homes.Locate(Level::Hub, id);
  std::vector<std::string> units;
  if (json::Text(*hub.record, "deviceType") == kV2) {
    for (const Json& room : json::Array(*hub.floor, "homeGrids"))
      if (json::Has(room, "terminal")) units.push_back(IdOf(json::Object(room, "terminal")));
  }
  homes.Take(Level::Hub, id);
  for (const std::string& unit : units) homes.Take(Level::Unit, unit);
}

JsonObject& NamedHardware(Call& call) {
  JsonObject* found =
      FindHardware(call.homes(), call.Text("type") == "1" ? Level::Hub : Level::Unit, call.Text("serialno"));
  if (!found) throw Refusal{kNotFound, "设备不存在"};
  return *found;
}

void ServeHubsAndUnits(Cloud& cloud, PairingMode& pairing) {
  const std::string handler = "main.homeHandler.";
  cloud.OnTreeEdit(handler + "addCenterBox", AddHub);
  cloud.OnTreeEdit(handler + "addTerminalV2", AddV2Unit);
  cloud.OnTreeEdit(handler + "addTerminal", [&pairing](Call& call) {
    const std::string deviceType = call.Required("deviceType");
    const JsonObject& unit = AddUnit(call, {{"serialno", call.Text("serialno")}, {"deviceType", deviceType}});
    if (deviceType == kZigbeeUnit) return pairing.JoinHub(IdOf(unit));
    pairing.ConnectUnit(call.Text("serialno"));
  });
  cloud.On(handler + "reRegisterTerminal", [&pairing](Call& call) {
    JsonObject& unit = call.homes().Unit(call.Text("terminalId"));
    if (json::Has(call.body, "ssid")) unit["ssid"] = call.Text("ssid");
    ReplyWithUnit(call, unit);
    if (json::Text(unit, "deviceType") == kZigbeeUnit) pairing.JoinHub(IdOf(unit));
  });
  cloud.OnTreeEdit(handler + "removeCenterBox", RemoveHub);
  cloud.OnTreeEdit(handler + "removeTerminal",
                   [](Call& call) { call.homes().Take(Level::Unit, call.Text("terminalId")); });
  cloud.On(handler + "clearCenterBox", [](Call& call) { call.homes().Hub(call.Text("centerBoxId")); });

  cloud.On(handler + "getCenterBoxOrTerminal", [](Call& call) {
    call.Reply(JsonObject{{"ssid", json::Text(NamedHardware(call), "ssid")}});
  });
  cloud.OnTreeEdit(handler + "preserveWif", [&pairing](Call& call) {
    NamedHardware(call)["ssid"] = call.Required("ssid");
    if (call.Text("type") == "1") pairing.movingHub = call.Text("serialno");
  });
}

void ServeWifiDevices(Cloud& cloud, PairingMode& pairing) {
  const std::string handler = "main.deviceHandler.";
  cloud.On(handler + "getPlatformDeviceInitConfig", [&pairing](Call& call) {
    const std::string model = call.Required("e_model");
    pairing.Expect(model);
    call.Reply(JsonObject{{"appID", PairingMode::TypeKey(model)}});
  });
  cloud.On(handler + "addPlatformDevicePrev", [](Call& call) {
    call.Reply(JsonObject{{"_id", call.homes().NewId()}, {"deviceKey", NewKey(call.homes())}});
  });
  cloud.OnTreeEdit(handler + "addPlatformDevice", AddPlatformDevice);
}

void ServeSpeakers(Cloud& cloud) {
  cloud.On("main.voiceHandler.soundboxUseBind", [&cloud](Call& call) {
    SetProperty(call.homes().Device(call.Text("deviceId")), "useBind", json::Bool(call.body, "useBind"));
    cloud.PushDevices(call.account(), {call.Text("deviceId")}, call.account().mobile());
  });
}

}  // namespace

JsonObject& RegisterSpeaker(Call& call) {
  return Register(call, call.Text("e_model").empty() ? "soundBox_v1" : call.Text("e_model"), {});
}

void InstallProvisioning(Simulator& sim) {
  ServeHubsAndUnits(sim.cloud(), sim.Get<PairingMode>());
  ServeWifiDevices(sim.cloud(), sim.Get<PairingMode>());
  ServeSpeakers(sim.cloud());
}

}  // namespace domovane::sim
