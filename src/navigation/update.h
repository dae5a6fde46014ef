// The version pages of the app and of the devices' firmware.
#pragma once

#include <string>

#include "framework/core/screens.h"

namespace domovane {

// One part of one device: `type` "main", "zigbee" or "wifi" of the device `id`, whose kind `devicetype` is
// "musicbox", "wifi485dev2" or "hardware"; or the app itself, with "app" for both and no id.
struct DeviceUpdateParam {
  std::string type;
  std::string id;
  std::string devicetype;
};

namespace screen {

DOMOVANE_SCREEN(CModuleDeviceUpdate, DeviceUpdateParam);

}  // namespace screen
}  // namespace domovane
