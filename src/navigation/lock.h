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
DOMOVANE_SCREEN(CModuleSmartLockPwdView, int);  // 2: the administrator's password, for the password list.
DOMOVANE_SCREEN(CModuleSmartLockPwdManagerView);
DOMOVANE_SCREEN(CModuleSmartLockValidateView);

}  // namespace screen
}  // namespace domovane
