// What the pages of a Wi-Fi platform device's set-up share.
#pragma once

#include "navigation/provisioning.h"
#include "platform/ui/ui.h"

namespace domovane {

inline constexpr char kPlatformPackage[] = "electronics-485";

// Whether the model cannot do smart-config.
inline bool HasOnlyAccessPoint(const PlatformSetup& setup) {
  return setup.e_model == "hanger_hlt";
}

// Shows the model in "loader_type", as it looks on the set-up's road if there is a picture of that.
void ShowPairingPicture(ui::Component& page, const PlatformSetup& setup);
// The same, and in "n3" how to get it there.
void ShowPairingInstructions(ui::Component& page, const PlatformSetup& setup);

// Goes to the access-point road, and takes the pages of the smart-config road off the stack.
void SwitchToAccessPoint(const PlatformSetup& setup);

}  // namespace domovane
