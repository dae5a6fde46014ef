#include "speakers/install.h"

namespace domovane {

void BindSmartLinkScreens();
void BindBluetoothSourceScreens();

void speakers::Install() {
  BindSmartLinkScreens();
  BindBluetoothSourceScreens();
}

}  // namespace domovane
