// Bringing hubs, units, bridges and Wi-Fi devices onto the home network.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "framework/core/screens.h"
#include "navigation/panels.h"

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

// One row of the list of a home's hubs and units, and what the page of one of them shows.
struct DModelCenterBoxTerminal {
  static constexpr int LEVEL_CENTERBOX = 0;
  static constexpr int LEVEL_TERMINAL = 1;
  static constexpr int LEVEL_LAYER = 2;

  int level = LEVEL_CENTERBOX;
  bool isHideBottomLine = false;
  CenterBoxPtr centerbox;  // The floor's hub, if it has one.
  RoomPtr roomInfo;        // For a V2 hub, the room of the unit that serves as it.
  LayerPtr layerInfo;
};

// What the pages of a Wi-Fi platform device's set-up hand on to each other.
struct PlatformSetup : WifiInitParam {
  bool ap = false;  // By the device's access point, not by smart-config.
  // These three are what the access-point pages gave the device, and learnt from it.
  std::string deviceId = {};
  std::string deviceKey = {};
  std::string deviceType = {};
  std::string context = {};  // Why it failed.
};

namespace screen {

DOMOVANE_SCREEN(CModuleWifiInitView, WifiInitParam);

// Hubs.
DOMOVANE_SCREEN(CModuleCenterBoxInitView1, SetupType);
DOMOVANE_SCREEN(CModuleCenterBoxReset, SetupType);
DOMOVANE_SCREEN(CModuleCenterBoxInitView3, SetupType);       // The first generation.
DOMOVANE_SCREEN(CModuleCenterBoxInitView3sv, SetupType);     // The second.
DOMOVANE_SCREEN(CModuleCenterBoxInitView2);                  // Scans a hub's code.
DOMOVANE_SCREEN(CModuleCenterBoxInitFailView, std::string);  // Why it failed; may be empty.
// A hub on a cable.
DOMOVANE_SCREEN(CModuleCenterBoxInitTypeView, SetupType);  // Cable or Wi-Fi.
DOMOVANE_SCREEN(CModuleCenterBoxInitOnline1View, SetupType);
DOMOVANE_SCREEN(CModuleCenterBoxInitOnline2View, SetupType);
DOMOVANE_SCREEN(CModuleCenterBoxInitOnline3View, SetupType);
DOMOVANE_SCREEN(CModuleCenterBoxInitOnline4View, SetupType);  // Registers it; none is adding.
DOMOVANE_SCREEN(CModuleCenterBoxResetOnlineView, SetupType);
DOMOVANE_SCREEN(CModuleCenterBoxQrCodeView);  // Scans a Wi-Fi hub's code.

// Units.
DOMOVANE_SCREEN(CModuleTerminalInitView1, SetupType);  // The first generation.
DOMOVANE_SCREEN(CModuleTerminalInitView2, SetupType);
DOMOVANE_SCREEN(CModuleTerminalInitView3, SetupType);
DOMOVANE_SCREEN(CModuleTerminalInitFailView,
                std::string);  // Of both generations; why it failed, may be empty.
DOMOVANE_SCREEN(CModuleTerminalInitSucessView);
DOMOVANE_SCREEN(CModuleTerminalQrCodeView);   // Scans a unit's code.
DOMOVANE_SCREEN(CModuleTerminalSVInitView1);  // The second generation.
DOMOVANE_SCREEN(CModuleTerminalSVInitView2);
DOMOVANE_SCREEN(CModuleTerminalSVInitView3);
DOMOVANE_SCREEN(CModuleTerminalSVInitSucessView);
DOMOVANE_SCREEN(CModuleTerminalV2InitView1, SetupType);
DOMOVANE_SCREEN(CModuleTerminalV2InitView2, SetupType);
DOMOVANE_SCREEN(CModuleTernimalV2InitView3, SetupType);
DOMOVANE_SCREEN(CModuleTerminalV2InitFailView, std::string);  // Why it failed; may be empty.
DOMOVANE_SCREEN(CModuleTerminalV2InitSucessView);
DOMOVANE_SCREEN(CModuleOfflineHelpView, SetupType);
DOMOVANE_SCREEN(CModuleTerminalSVOfflineHelpView, std::string);  // The unit's id.
DOMOVANE_SCREEN(CModuleTerminalSVResetView, std::string);        // The unit's id.

// Wi-Fi platform devices.
DOMOVANE_SCREEN(CModulePlatformDeviceChoseView, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDeviceInitView, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDeviceAPInitView, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDeviceAPInit2View, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDeviceInitFailView, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDeviceInitViewSuc, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDeviceInitView1, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDeviceInitView2, PlatformSetup);
DOMOVANE_SCREEN(CModulePlatformDevice, PanelParam);  // Sends raw radio commands.
DOMOVANE_SCREEN(CModulePlatform485, PanelParam);     // Sends raw 485 commands.

// The home's hubs and units.
DOMOVANE_SCREEN(CModuleCenterBoxTerminalView);
DOMOVANE_SCREEN(CModuleCenterBoxPropertyView, DModelCenterBoxTerminal);
DOMOVANE_SCREEN(CModuleInstallerPwdView);  // Guards the next.
DOMOVANE_SCREEN(CModuleInstallerView);

// Bridges and gateways.
DOMOVANE_SCREEN(CModuleWifi485InfoView, DevicePtr);
DOMOVANE_SCREEN(CModuleWifi485SetView, DevicePtr);      // Its serial settings.
DOMOVANE_SCREEN(CModuleZhongHongAddView, std::string);  // The bridge's id.
DOMOVANE_SCREEN(CModuleZhongHongInfoView, DevicePtr);
DOMOVANE_SCREEN(CModuleZhongHongAirconditionView, std::string);  // The gateway's id.

}  // namespace screen
}  // namespace domovane
