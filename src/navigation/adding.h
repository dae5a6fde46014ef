// Adding devices, scanning their codes, and their settings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "framework/core/screens.h"
#include "navigation/records.h"

namespace domovane {

// Takes the text of a scanned QR code.
using ScanCallback = Callback<const std::string&>;

// A kind or a model that the add page's search found.
struct MainDeviceConfig {
  std::string type;
  std::string name;
  std::string icon;
  std::string owner;  // A kind's group.
  std::string model;  // Empty for a kind.
};
using SearchCallback = Callback<const MainDeviceConfig&>;

struct DModelBrandList;
using BrandRows = std::shared_ptr<const std::vector<DModelBrandList>>;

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

// What the key-name page renames: key `index` of the panel `switchId`, now called `name`.
struct SwitchNameParam {
  std::string switchId;
  int index = 0;
  std::string name;
};

// The key that the general picker's second step chose, announced as GeneralSecondSelected.
struct SwitchKeyChoice {
  std::string switchID;
  int switchIndex = 0;
  DevicePtr mainData;  // The panel.
};

// The switch panel whose keys the key picker lists.
struct SwitchPanelRef {
  std::string id;
  std::string e_model;
};

// One choice of the type selection page. The page marks the entries of the caller's list in place.
struct DModelShowContent {
  std::string type;
  std::string typeName;
  bool isSelected = false;
};

// The type selection page raises `eventbusType`, with the chosen DModelShowContent, on confirm.
struct DModelSelectType {
  std::string eventbusType;
  std::shared_ptr<std::vector<DModelShowContent>> showContent;
};

namespace screen {

DOMOVANE_SCREEN(CModuleAddDevice, RoomPtr);
DOMOVANE_SCREEN(CModuleAddDeviceSearch, SearchCallback);
DOMOVANE_SCREEN(CModuleMyQRCode, ScanCallback);
DOMOVANE_SCREEN(CModuleAddSmartDeviceView, DevicePtr);  // The device that joins again; null for a new one.
DOMOVANE_SCREEN(CModuleAddSmartDevicesView, RoomPtr);  // Every device that joins the hub of the room's floor.
DOMOVANE_SCREEN(CModuleAddSmartDeviceSusView);
DOMOVANE_SCREEN(CModuleAddSmartDeviceFailView);

// Infrared appliances. These read the kind and the room from CDataDev.
DOMOVANE_SCREEN(CModuleDeviceBrandView);
DOMOVANE_SCREEN(CModuleDeviceBrandSearchView, BrandRows);
DOMOVANE_SCREEN(CModuleDeviceBrandSetTopBoxView);
DOMOVANE_SCREEN(CModuleDeviceAddCheckView);

DOMOVANE_SCREEN(CModuleDeviceInfoView, DevicePtr);
DOMOVANE_SCREEN(CModuleSubDeviceView, DevicePtr);
DOMOVANE_SCREEN(CModuleGeneralSelected, DeviceFilter);  // Raises GeneralDevSelected with the DevicePtr.
DOMOVANE_SCREEN(CModuleDeviceUpdNameView, DevicePtr);
DOMOVANE_SCREEN(CModuleDevicePosition, DevicePtr);
DOMOVANE_SCREEN(CModuleDeviceParentInfo, DevicePtr);
DOMOVANE_SCREEN(CModuleEditSwitchNameView, SwitchNameParam);
// Raises GeneralSecondSelected with a SwitchKeyChoice.
DOMOVANE_SCREEN(CModuleGeneralSecondSelected, SwitchPanelRef);
DOMOVANE_SCREEN(CModuleDeviceInfoView2, DevicePtr);  // One side of a bed, over the bed's own page.
DOMOVANE_SCREEN(CModuleSelectType, DModelSelectType);

}  // namespace screen
}  // namespace domovane
