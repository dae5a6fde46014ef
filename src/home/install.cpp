#include "home/install.h"

namespace domovane {

void BindDisplayMode();
void BindAccountType();
void BindAreaPickers();
void BindFloorLists();
void BindHouseSteps();
void BindMonitor();
void BindNamePages();
void BindRecycleBin();
void BindRoomNamePicker();
void BindRoomProperty();
void BindHomeScreen();
void BindHouseSwitcher();
void BindHomeDeviceLists();

void home::Install() {
  BindAccountType();
  BindAreaPickers();
  BindFloorLists();
  BindHouseSteps();
  BindMonitor();
  BindNamePages();
  BindRecycleBin();
  BindRoomNamePicker();
  BindRoomProperty();
  BindHomeScreen();
  BindHomeDeviceLists();
  BindHouseSwitcher();
  BindDisplayMode();
}

}  // namespace domovane
