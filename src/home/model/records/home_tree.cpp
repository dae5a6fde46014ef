/*
 * Walks the tree of houses, floors, rooms and devices to answer queries and to flatten it into
 * list rows. The results hold shared pointers to the tree's own records, not copies. Building rows
 * through getSubDevice also writes to those records, so getSimpDevices changes devices although it
 * is const.
 */
#include "home/model/records/home_tree.h"

#include <algorithm>

namespace domovane {
namespace {

bool IsRunning(const DevicePtr& device) {
  // A missing or null status reads as "", and a flag as "True"; neither counts as running.
  return device->GetProperty("status") == "1";
}

}  // namespace

int DModelRoomInfo::runningDeviceCount() const {
  int count = 0;
  for (const DevicePtr& device : devices) {
    // Each test adds 0 or 1: a device that is on, with two of its three sub-devices on, adds 3.
    // Deeper levels are not counted.
    count += IsRunning(device) + std::ranges::count_if(device->subDevices, IsRunning);
  }
  return count;
}

DeviceRows DModelRoomInfo::getDevices() const {
  DeviceRows rows;
  for (const DevicePtr& device : devices) {
    rows.push_back({.deviceInfo = device});
    if (!device->IsWifisp()) continue;
    for (const DevicePtr& remote : device->subDevices) {
      rows.push_back({DModelMainDeviceItem::TWO_LEVEL_DEVICE, remote});
    }
  }
  return rows;
}

DeviceRows DModelRoomInfo::getSubDevice(DModelMainDeviceInfo& device) {
  // This comes before the loop, which copies the count to the keys. A missing property gives 3.
  // SetDescribed counts a write only when the value differs, so building the rows again marks
  // nothing as changed.
  if (device.IsControl())
    device.SetDescribed(&DModelMainDeviceInfo::lightCount, device.GetPropertyInt("lightCount", 3));
  DeviceRows rows;
  for (const DevicePtr& sub : device.subDevices) {
    sub->SetDescribed(&DModelMainDeviceInfo::parentDeviceId, device._id);
    if (device.IsControl()) sub->SetDescribed(&DModelMainDeviceInfo::lightCount, device.lightCount);
    rows.push_back({.deviceInfo = sub});
  }
  return rows;
}

DeviceRows DModelRoomInfo::getSimpDevices() const {
  DeviceRows rows;
  const auto addSubDevices = [&rows](const DevicePtr& parent) {
    std::ranges::move(getSubDevice(*parent), std::back_inserter(rows));
  };
  for (const DevicePtr& device : devices) {
    if (device->IsControl() || device->IsSoundBoxV1() || device->IsWifisp()) {
      addSubDevices(device);
    } else if (device->IsWifi485()) {
      // Neither the device nor its direct sub-devices get a row here; the rows come from one level
      // further down, beneath the gateways.
      for (const DevicePtr& sub : device->subDevices) {
        if (sub->IsGatewayZhonghong()) addSubDevices(sub);
      }
    } else {
      rows.push_back({.deviceInfo = device});
      if (device->IsTV()) addSubDevices(device);
    }
  }
  return rows;
}

DeviceRows DModelRoomInfo::getSafeDevices() const {
  DeviceRows rows;
  for (const DevicePtr& device : devices) {
    if (device->IsOtherDector()) rows.push_back({.deviceInfo = device});
  }
  return rows;
}

std::vector<CenterBoxPtr> DModelHouseInfo::centerBoxs() const {
  std::vector<CenterBoxPtr> hubs;
  for (const LayerPtr& floor : layers) {
    if (floor->centerBox) hubs.push_back(floor->centerBox);
  }
  return hubs;
}

CenterBoxPtr DModelHouseInfo::getCenterBoxByLayer(std::string_view layerid) const {
  const auto floor = std::ranges::find(layers, layerid, &DModelLayerInfo::_id);
  // Null means either an unknown floor or a floor that has no hub.
  return floor == layers.end() ? nullptr : (*floor)->centerBox;
}

CenterBoxPtr DModelHouseInfo::getCenterBoxByID(std::string_view id) const {
  for (const CenterBoxPtr& hub : centerBoxs()) {
    if (hub->serialno == id) return hub;
  }
  return nullptr;
}

std::vector<RoomPtr> DModelHouseInfo::GetGrids() const {
  std::vector<RoomPtr> rooms;
  for (const LayerPtr& floor : layers) std::ranges::copy(floor->homeGrids, std::back_inserter(rooms));
  return rooms;
}

}  // namespace domovane
