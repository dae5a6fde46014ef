// Adding, removing, renaming and moving devices.
#include "sim/cloud/routes/central_air.h"
#include "sim/cloud/routes/provisioning.h"
#include "sim/cloud/routes/recycle_bin.h"
#include "sim/devices/pairing.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// The values are text, numbers included. A kind without a line of its own starts with nothing but
// its power status.
JsonObject FirstProperties(const std::string& type) {
  if (type == "aircondition") return {{"status", "0"}, {"mode", "1"}, {"wind", "0"}, {"temperature", "26"}};
  if (type == "television" || type == "setTopBox") return {{"status", "0"}, {"tv_ismute", "0"}};
  return {{"status", "0"}};
}

// A request names the kind, the model or both. One without a model is for a remote from the code library.
JsonObject DescribedDevice(const Call& call) {
  // Without a model, the kind "fan" becomes the model "fan_irkukong".
  const std::string model =
      call.Text("e_model").empty() ? call.Required("deviceType") + "_irkukong" : call.Text("e_model");
  // A scene selector comes as a switch panel, and is kept as what it is; central air is named by its level.
  const std::string centralAir = CentralAirKind(model);
  // The order of the tests matters. A central-air model settles the kind whatever deviceType says;
  // next, a missing deviceType or the scene selector takes the kind from the model; otherwise the
  // request's deviceType stands.
  const std::string type = !centralAir.empty() ? centralAir
                           : call.Text("deviceType").empty() || model == "sceneSelector_ha"
                               ? KindOfModel(model)
                               : call.Text("deviceType");
  JsonObject device{{"e_type", type},
                    {"e_model", model},
                    {"deviceKey", call.homes().NewId()},
                    {"props", FirstProperties(type)}};

  constexpr std::pair<const char*, const char*> kCopied[] = {{"deviceName", "e_name"},
                                                             {"brand", "pingpai"},
                                                             {"typeCode", "typeCode"},
                                                             {"typeName", "typeName"},
                                                             {"roomName", "roomName"}};
  // An empty field is left out instead of stored as empty text. PlaceCentralAir and AddRadioDevice
  // test whether "e_name" is there, and an empty one would keep them from giving the device a
  // name.
  for (const auto& [from, to] : kCopied) {
    if (!call.Text(from).empty()) device[to] = call.Text(from);
  }
  // Applied last, over the first properties, so that what the request sets wins over the defaults.
  for (const Operation& operation : ReadOperations(json::Array(call.body, "props"))) Apply(operation, device);
  return device;
}

void ReplyWithIdentity(Call& call, const JsonObject& device) {
  call.Reply(JsonObject{{"deviceId", IdOf(device)}, {"deviceKey", json::Text(device, "deviceKey")}});
}

void AddDevice(Simulator& sim, Call& call) {
  // A speaker has its own registration and takes none of the steps below.
  if (call.Text("deviceType") == "soundBox") return ReplyWithIdentity(call, RegisterSpeaker(call));
  JsonObject described = DescribedDevice(call);
  // Runs before the device joins the home, so a refusal leaves the home as it was. It also has to
  // follow DescribedDevice, whose e_model, e_type and props it reads.
  PlaceCentralAir(call, described);
  const JsonObject& device = call.homes().AddDevice(call.Text("homeGridId"), described);
  ReplyWithIdentity(call, device);
  if (json::Text(device, "e_model").ends_with("_ha")) PairSoon(sim, call.account(), IdOf(device));
}

// What a radio bridge calls a remote that it has just been given, by kind.
constexpr std::pair<std::string_view, const char*> kRadioNames[] = {
    {"curtain", "窗帘"},        {"theatreCurtain", "影院幕布"}, {"door", "电动门"}, {"hanger", "晾衣架"},
    {"windowOpener", "开窗器"}, {"custom", "自定义设备"},       {"bed", "智能床"},
};

// Only a radio bridge carries the remotes of other makers ("_sp").
void AddRadioDevice(Call& call, JsonObject device) {
  // The bridge is checked before anything is added. AddBed and AddSubDevice both come through
  // here, so the rule holds for both.
  const std::string parentId = call.Required("parentDeviceId");
  if (json::Text(call.homes().Device(parentId), "e_type") != "w485")
    throw Refusal{kConflict, "只有射频遥控器可以添加射频设备"};
  // A name from the request is kept. A kind that is not in the table goes on without a name.
  if (!device.contains("e_name")) {
    for (const auto& [kind, name] : kRadioNames) {
      if (kind == json::Text(device, "e_type")) device["e_name"] = name;
    }
  }
  ReplyWithIdentity(call, call.homes().AddSubDevice(parentId, device));
}

// The model's ending picks the way: "_sp" goes to the radio bridge's rules, anything else to the
// central-air check, which lets other models through.
void AddSubDevice(Call& call) {
  JsonObject device = DescribedDevice(call);
  if (json::Text(device, "e_model").ends_with("_sp")) return AddRadioDevice(call, std::move(device));
  PlaceCentralAir(call, device);
  ReplyWithIdentity(call, call.homes().AddSubDevice(call.Text("parentDeviceId"), device));
}

// Builds the record itself instead of calling DescribedDevice, so a deviceName in the request has
// no effect and the bed is named from kRadioNames, "智能床".
void AddBed(Call& call) {
  AddRadioDevice(call, {{"e_type", "bed"},
                        {"e_model", "bed_sp"},
                        {"deviceKey", call.homes().NewId()},
                        {"props", FirstProperties("bed")}});
}

void RemoveDevices(Call& call) {
  // All the ids are resolved before the first removal. Removing a parent takes its children along,
  // and a child listed after it could then no longer be resolved.
  std::vector<std::string> ids;
  for (const Json& id : json::Array(call.body, "deviceIds"))
    ids.push_back(IdOf(call.homes().Device(json::AsText(id).value_or(""))));
  for (const std::string& id : ids) {
    if (!call.homes().FindDevice(id)) continue;  // It went with its parent.
    if (json::Bool(call.body, "delForever")) {
      // The record that Take hands back is dropped here, so nothing is left to restore.
      call.homes().Take(Level::Device, id);
    } else {
      MoveToRecycleBin(call.account(), id);
    }
  }
}

void MoveDevice(Call& call) {
  // The room is resolved before the device is taken out. In the other order, a request with an
  // unknown room would lose the device.
  const std::string roomId = IdOf(call.homes().Room(call.Text("homeGridId")));
  call.homes().PutDevice(roomId, call.homes().Take(Level::Device, call.Text("deviceId")));
}

// Two devices of one room never share a name.
void RenameDevice(Call& call) {
  const std::string name = call.Required("newName");
  const Place place = call.homes().Locate(Level::Device, call.Text("deviceId"));
  bool taken = false;
  call.homes().ForEach(Level::Device, [&](const Place& other) {
    // Records are compared by address, so a device may be given the name it already has. The same
    // name in another room is no conflict.
    taken |= other.record != place.record && other.room == place.room &&
             json::Text(*other.record, "e_name") == name;
  });
  if (taken) throw Refusal{kConflict, "这个房间已经有同名的设备了"};
  (*place.record)["e_name"] = name;
}

// The handler keeps the two pointers, not copies of the text, so pass string literals or other
// text that lives as long as the handler.
Cloud::Handler CopyToDevice(const char* from, const char* to) {
  return [from, to](Call& call) { call.homes().Device(call.Text("deviceId"))[to] = call.Required(from); };
}

}  // namespace

void InstallDeviceManagement(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.OnTreeEdit("main.deviceHandler.addDevice", [&sim](Call& call) { AddDevice(sim, call); });
  cloud.OnTreeEdit("main.deviceHandler.addSubDevice", AddSubDevice);
  cloud.OnTreeEdit("main.deviceHandler.addBed", AddBed);
  cloud.OnTreeEdit("main.deviceHandler.removeDevices", RemoveDevices);
  cloud.OnTreeEdit("main.deviceHandler.moveDeviceToGrid", MoveDevice);
  cloud.OnTreeEdit("main.deviceHandler.updateDeviceName", RenameDevice);
  // Changes the kind alone; the model and the properties stay as they were.
  cloud.OnTreeEdit("main.deviceHandler.setDeviceType", CopyToDevice("e_type", "e_type"));
  // Stores the value as it came, without Required, unlike the routes made by CopyToDevice.
  cloud.OnTreeEdit("main.deviceHandler.setDeviceRoomName", [](Call& call) {
    call.homes().Device(call.Text("deviceId"))["roomName"] = json::Get(call.body, "roomName");
  });
}

}  // namespace domovane::sim
