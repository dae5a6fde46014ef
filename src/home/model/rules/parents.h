// The ways from a record to the one that carries its commands. Each gives null when that is missing.
#pragma once

#include "navigation/records.h"

namespace domovane::parents {

ModelDevicePtr HubOfUnit(IModelDevice& unit);

// The device that `parentDeviceId` names.
ModelDevicePtr NamedDevice(IModelDevice& device);
ModelDevicePtr FloorHub(IModelDevice& device);
ModelDevicePtr RoomUnit(IModelDevice& device);
// The nearest speaker above it, or else the room's unit, provided that the floor has a hub.
ModelDevicePtr InfraredCarrier(IModelDevice& device);
// The same, except that a radio bridge serves as well as a speaker.
ModelDevicePtr RadioCarrier(IModelDevice& device);

}  // namespace domovane::parents
