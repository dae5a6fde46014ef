// Makes a button repeat its action while it is held.
#pragma once

#include "framework/view/node.h"

namespace domovane {

struct QELUITools {
  // Calls back at the press, again after `firstDelay` ticks of `deltaTime` seconds, and then at every tick.
  // The timer belongs to `container`.
  static void AddLongPressTick(QELNode& container, ui::Object& target, Callback<> callback,
                               double deltaTime = 0.1, int firstDelay = 3);
};

}  // namespace domovane
