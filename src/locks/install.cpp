#include "locks/install.h"

#include "locks/model/smart_lock.h"

namespace domovane {

void BindLockPanels();
void BindLockPasswordList();
void BindLockPasswordPages();
void BindLockTimeWheels();
void BindCombinedPasswordPages();
void BindAddLockScreens();

void locks::Install() {
  // The service hears the logout, which drops the token and the passwords of the user who leaves.
  CDataSmartLock::o().Enter();
  BindLockPanels();
  BindLockPasswordList();
  BindLockPasswordPages();
  BindLockTimeWheels();
  BindCombinedPasswordPages();
  BindAddLockScreens();
}

}  // namespace domovane
