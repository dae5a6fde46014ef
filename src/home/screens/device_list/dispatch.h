// Which screen a row of the home's device list leads to.
#pragma once

#include <vector>

#include "framework/core/module.h"
#include "framework/core/screens.h"
#include "home/model/records/home_tree.h"

namespace domovane {

struct DeviceScreen {
  const AnyScreenId* id = nullptr;  // Null when the row leads nowhere.
  Param param;
  std::string_view notice;  // What the user is told first, if anything.
};

// An offline device has its screen too: the panel says so itself.
DeviceScreen ScreenOfDevice(const DModelMainDeviceItem& row);
void OpenDeviceScreen(const DModelMainDeviceItem& row);
// Whether a tap on the row opens anything: a screen that something binds, or the notice before one.
bool OpensDeviceScreen(const DModelMainDeviceItem& row);
// Every screen that some row can lead to, each once: what a measure of all of them must reach.
std::vector<const AnyScreenId*> DeviceScreenIds();

}  // namespace domovane
