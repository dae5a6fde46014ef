#include "debug/screens/install.h"

namespace domovane {

void BindDebugOverlay();
void BindSwitcherScreen();

void debug::Install() {
  BindDebugOverlay();
  BindSwitcherScreen();
}

}  // namespace domovane
