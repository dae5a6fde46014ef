#include "debug/screens/install.h"

namespace domovane {

void BindDebugOverlay();

void debug::Install() {
  BindDebugOverlay();
}

}  // namespace domovane
