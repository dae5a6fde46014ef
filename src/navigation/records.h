// The records that screens are entered with, by name only; home/model defines them.
#pragma once

#include <memory>
#include <vector>

namespace domovane {

struct DModelCenterbox;
struct DModelHouseInfo;
struct DModelLayerInfo;
struct DModelMainDeviceInfo;
struct DModelRoomInfo;
struct DModelTerminal;
struct IModelDevice;

// Shared, because a push replaces the whole house tree while rows and panels still hold the old one.
using HousePtr = std::shared_ptr<DModelHouseInfo>;
using LayerPtr = std::shared_ptr<DModelLayerInfo>;
using RoomPtr = std::shared_ptr<DModelRoomInfo>;
using CenterBoxPtr = std::shared_ptr<DModelCenterbox>;
using TerminalPtr = std::shared_ptr<DModelTerminal>;
using DevicePtr = std::shared_ptr<DModelMainDeviceInfo>;
using ModelDevicePtr = std::shared_ptr<IModelDevice>;  // A device, a hub or a unit.

using HouseList = std::vector<HousePtr>;
using DeviceList = std::vector<DevicePtr>;

}  // namespace domovane
