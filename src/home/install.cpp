/*
 * Calls the Bind functions of the home screens one after another, so that a caller needs just the
 * one Install().
 */
#include "home/install.h"

namespace domovane {

// Declared here and not through a header, so each must match a definition in namespace domovane; a
// new one also needs its call in Install().
void BindDisplayMode();
void BindAccountType();
void BindAddress();
void BindFaultHelp();
void BindRelativeAccounts();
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
  BindAddress();
  BindFaultHelp();
  BindRelativeAccounts();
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
