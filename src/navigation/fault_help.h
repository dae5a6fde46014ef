// The help for a device, hub or unit that cannot be reached.
#pragma once

#include <string>

#include "framework/core/screens.h"
#include "navigation/records.h"

namespace domovane {

struct FaultHelpParam {
  static constexpr int kWifiPage = 0;   // For what is on the home's Wi-Fi.
  static constexpr int kRadioPage = 1;  // For what a hub reaches by radio.

  int page = kWifiPage;
  ModelDevicePtr device;
};

namespace screen {

DOMOVANE_SCREEN(CModuleFaultHelpView, FaultHelpParam);
// Entered from the help, with the id of the same device.
DOMOVANE_SCREEN(CModuleFeedbackView, std::string);

}  // namespace screen
}  // namespace domovane
