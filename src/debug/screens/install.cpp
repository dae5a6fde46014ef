/*
 * Install calls one bind function per debug screen, declared here without headers.
 */
#include "debug/screens/install.h"

namespace domovane {

void BindDebugOverlay();
void BindSwitcherScreen();
void BindHwTestScreen();

void debug::Install() {
  BindDebugOverlay();
  BindSwitcherScreen();
  BindHwTestScreen();
}

}  // namespace domovane
