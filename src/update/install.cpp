#include "update/install.h"

namespace domovane {

void BindFirmwareScreen();

void update::Install() {
  BindFirmwareScreen();
}

}  // namespace domovane
