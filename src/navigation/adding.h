// Adding devices, scanning their codes, and their settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "framework/core/screens.h"
#include "navigation/records.h"

namespace domovane {

// Takes the text of a scanned QR code.
using ScanCallback = Callback<const std::string&>;

// What the general device picker offers. The "_verse" lists name what it leaves out.
struct DeviceFilter {
  using Names = std::optional<std::vector<std::string>>;

  Names e_type_list;
  Names e_model_list;
  Names layer_list;
  Names layer_list_verse;
  Names e_type_list_verse;
  Names id_list_verse;
  std::optional<std::string> first_room;
  int panel_extends = 0;
};

namespace screen {

DOMOVANE_SCREEN(CModuleAddDevice, RoomPtr);
DOMOVANE_SCREEN(CModuleMyQRCode, ScanCallback);
DOMOVANE_SCREEN(CModuleAddSmartDeviceView, DevicePtr);  // The device that joins again; null for a new one.

DOMOVANE_SCREEN(CModuleDeviceInfoView, DevicePtr);
DOMOVANE_SCREEN(CModuleSubDeviceView, DevicePtr);
DOMOVANE_SCREEN(CModuleGeneralSelected, DeviceFilter);

}  // namespace screen
}  // namespace domovane
