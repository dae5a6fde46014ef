// Bringing hubs, units, bridges and Wi-Fi devices onto the home network.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "framework/core/screens.h"
#include "navigation/records.h"

namespace domovane {

// Which set-up is under way: "ADD" binds new hardware, "RESET" puts bound hardware on a network again.
enum class SetupType {
  None = 0,
  TYPE_CENTERBOX_ADD = 1,
  TYPE_TERMINAL_ADD = 2,
  TYPE_EZODEVICE_ADD = 3,
  TYPE_CENTERBOX_RESET = 4,
  TYPE_TERMINAL_RESET = 5,
  TYPE_EZODEVICE_RESET = 6,
  TYPE_SOUNDBOX_ADD = 7,
  TYPE_SOUNDBOX_RESET = 8,
  TYPE_PLATFORM_DEVICE = 9,
  TYPE_PLATFORM_DEVICE_RESET = 10,
  TYPE_TERMINALV2_ADD = 11,
  TYPE_TERMINALV2_RESET = 12,
  TYPE_CENTERBOXV2_RESET = 13,
  TYPE_DUER_ADD = 14,
  TYPE_DUER_RESET = 15,
  TYPE_VESK_ADD = 16,
  TYPE_VESK_RESET = 17,
};

struct WifiInitParam {
  SetupType type = SetupType::None;

  // The rest is for Wi-Fi platform devices.
  std::string e_model;
  DevicePtr data;  // The device that is reset.
  std::string e_type;
  std::vector<std::string> e_models;  // When any of several models may answer.
  JsonArray props;                    // The new device's first properties.
  std::string deviceNameType;
  std::string homeGridId;
};

namespace screen {

DOMOVANE_SCREEN(CModuleWifiInitView, WifiInitParam);
DOMOVANE_SCREEN(CModuleOfflineHelpView, SetupType);
DOMOVANE_SCREEN(CModuleTerminalSVOfflineHelpView);
DOMOVANE_SCREEN(CModuleTerminalSVResetView, std::string);  // The unit's id.

DOMOVANE_SCREEN(CModuleWifi485InfoView, DevicePtr);
DOMOVANE_SCREEN(CModuleZhongHongInfoView, DevicePtr);

}  // namespace screen
}  // namespace domovane
