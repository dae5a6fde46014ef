#include "sim/cloud/routes/recycle_bin.h"

#include "sim/simulator.h"

namespace domovane::sim {
namespace {

JsonArray& Bin(Account& account) {
  return account.List("recycleBin");
}

// A sub-device can be taken out on its own.
JsonObject TakeFromBin(Call& call) {
  std::vector<JsonArray*> lists{&Bin(call.account())};
  for (Json& device : Bin(call.account())) {
    if (device.is_object()) lists.push_back(&Items(device.get_object(), "subDevices"));
  }
  const std::string id = call.Text("recycleDeviceId");
  for (JsonArray* list : lists) {
    if (const JsonObject* found = FindById(*list, id)) {
      JsonObject device = *found;
      EraseById(*list, id);
      return device;
    }
  }
  throw Refusal{kNotFound, "回收站里没有该设备"};
}

void ListBin(Call& call) {
  const std::string homeId = call.Text("homeId");
  call.homes().Home(homeId)["haveNewRecycleItem"] = false;
  JsonArray devices;
  for (const Json& device : Bin(call.account())) {
    if (json::Text(device, "homeId") == homeId) devices.push_back(device);
  }
  call.Reply(JsonObject{{"device", std::move(devices)}, {"switchPanel", JsonArray()}});
}

void Restore(Call& call) {
  const std::string roomId = IdOf(call.homes().Room(call.Text("homeGridId")));
  JsonObject device = TakeFromBin(call);
  device.stable_erase("homeId");
  call.homes().PutDevice(roomId, std::move(device));
}

}  // namespace

void MoveToRecycleBin(Account& account, const std::string& deviceId) {
  JsonObject& home = *account.homes().Locate(Level::Device, deviceId).home;
  home["haveNewRecycleItem"] = true;
  JsonObject device = account.homes().Take(Level::Device, deviceId);
  device["homeId"] = IdOf(home);
  Bin(account).push_back(std::move(device));
}

void InstallRecycleBin(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.On("main.deviceHandler.getRecycleDeviceList", ListBin);
  cloud.On("main.deviceHandler.removeRecycleDevice", TakeFromBin);
  cloud.OnTreeEdit("main.deviceHandler.rebindRecycleDevice", Restore);
}

}  // namespace domovane::sim
