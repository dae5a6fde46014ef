#include "locks/screens/time_picking.h"

#include <utility>

#include "framework/scene/scene_module.h"

namespace domovane::locks {

void TimePicking::Pick(int type, const std::string& shown) {
  _picking = true;
  Screens::Enter(screen::CModuleSmartLockSelectTimeView, {.type = type, .time = shown});
}

const LockTimeChoice* TimePicking::Take(const EventContext& event) {
  const LockTimeChoice* chosen = event.DataIf<LockTimeChoice>();
  if (!chosen || !_picking) return nullptr;
  _picking = false;
  return chosen;
}

}  // namespace domovane::locks
