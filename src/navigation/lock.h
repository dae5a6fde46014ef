// Smart locks.
#pragma once

#include "navigation/panels.h"

namespace domovane {

struct AddLockParam {
  static constexpr int TYPE_ADD = 0;
  static constexpr int TYPE_MAINTAIN = 1;

  int type = TYPE_ADD;
  RoomPtr room;  // Where a new lock goes.
};

namespace screen {

DOMOVANE_SCREEN(CModuleAddSmartLockView, AddLockParam);
DOMOVANE_SCREEN(CModuleSmartLockView, DevicePtr);
DOMOVANE_SCREEN(CModuleSmartLockqvmView, PanelParam);
// The administrator password: who asked for it (1 the panel, 2 the password list, 3 the validation switch),
// or 0 after the server refused the token.
DOMOVANE_SCREEN(CModuleSmartLockPwdView, int);
DOMOVANE_SCREEN(CModuleSmartLockPwdManagerView);
DOMOVANE_SCREEN(CModuleSmartLockValidateView);

}  // namespace screen
}  // namespace domovane
