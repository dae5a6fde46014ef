/*
 * Finds the carrier of a record's commands by looking it up in the house cache, through the room,
 * the floor or the chain of parentDeviceId.
 */
#include "home/model/rules/parents.h"

#include "home/model/cache/main_data.h"
#include "home/model/rules/controller_rules.h"

namespace domovane::parents {
namespace {

// The tree has three levels. A chain far longer than that is a loop in the server's data.
constexpr int kLongestChain = 8;

// After the parent it climbs up to eight more steps, by which a proper chain has run out. A device
// that names itself still has an ancestor then, so it gets null, which also keeps Carrier() from
// recursing without end.
DevicePtr Above(const DModelMainDeviceInfo& device) {
  const CDataMainData& cache = CDataMainData::o();
  const DevicePtr parent = cache.GetDeviceByID(device.parentDeviceId);
  DevicePtr ancestor = parent;
  for (int steps = 0; ancestor && steps < kLongestChain; ++steps) {
    ancestor = cache.GetDeviceByID(ancestor->parentDeviceId);
  }
  return ancestor ? nullptr : parent;
}

ModelDevicePtr Carrier(DModelMainDeviceInfo& device, bool byRadio) {
  // A chain that ends without a speaker falls back on the room of its topmost device, not of the
  // one asked about. A named parent that cannot be found gives null without this fallback.
  if (device.parentDeviceId.empty()) return FloorHub(device) ? RoomUnit(device) : nullptr;

  const DevicePtr parent = Above(device);
  if (!parent || parent->e_type == "soundBox" || (byRadio && parent->IsWifisp())) return parent;
  return Carrier(*parent, byRadio);
}

}  // namespace

ModelDevicePtr HubOfUnit(IModelDevice& unit) {
  return CDataMainData::o().GetCenterBoxByID(unit.As<DModelTerminal>()->centerBox);
}

ModelDevicePtr NamedDevice(IModelDevice& device) {
  return Above(AsDevice(device));
}

ModelDevicePtr FloorHub(IModelDevice& device) {
  return CDataMainData::o().GetCenterBoxOfRoom(AsDevice(device).homeGrid);
}

ModelDevicePtr RoomUnit(IModelDevice& device) {
  const RoomPtr room = CDataMainData::o().GetRoomByID(AsDevice(device).homeGrid);
  return room ? room->terminal : nullptr;
}

ModelDevicePtr InfraredCarrier(IModelDevice& device) {
  return Carrier(AsDevice(device), false);
}

ModelDevicePtr RadioCarrier(IModelDevice& device) {
  return Carrier(AsDevice(device), true);
}

}  // namespace domovane::parents
