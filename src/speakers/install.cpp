#include "speakers/install.h"

namespace domovane {

void BindSmartLinkScreens();
void BindBluetoothSourceScreens();
void BindQuietHoursScreen();

void speakers::Install() {
  BindSmartLinkScreens();
  BindBluetoothSourceScreens();
  BindQuietHoursScreen();
}

}  // namespace domovane
