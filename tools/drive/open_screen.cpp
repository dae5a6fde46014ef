#include "tools/drive/open_screen.h"

#include "tools/drive/driver.h"

namespace domovane {

void OpenScreen(const AnyScreenId& id) {
  if (!Screens::IsBound(id)) throw DriverError("no screen is bound to " + std::string(id.name));
  Screens::Enter(id);
}

}  // namespace domovane
