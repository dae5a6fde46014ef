#include "home/install.h"

namespace domovane {

void BindHomeScreen();
void BindHomeDeviceLists();

void home::Install() {
  BindHomeScreen();
  BindHomeDeviceLists();
}

}  // namespace domovane
