#include "home/install.h"

namespace domovane {

void BindDisplayMode();
void BindHomeScreen();
void BindHouseSwitcher();
void BindHomeDeviceLists();

void home::Install() {
  BindHomeScreen();
  BindHomeDeviceLists();
  BindHouseSwitcher();
  BindDisplayMode();
}

}  // namespace domovane
