/*
 * Repeats a callback with a timer that starts when the touch begins and is removed when it ends.
 */
#include "framework/widgets/ui_tools.h"

#include "platform/ui/stage.h"

namespace domovane {

void QELUITools::AddLongPressTick(QELNode& container, ui::Object& target, Callback<> callback,
                                  double deltaTime, int firstDelay) {
  if (target.Has("sound")) target.Set("sound", false);  // Each tick plays its own.

  // Shared, because the press handler resets the same count that the tick advances.
  const auto tapDelay = std::make_shared<int>();
  const Callback<> tick = container.Bind([=] {
    const int ticks = (*tapDelay)++;
    // With the defaults, the press is count 0 and calls back, ticks 1 and 2 are skipped, and tick
    // 3, about 0.3 seconds in, calls again.
    if (ticks != 0 && ticks < firstDelay) return;
    ui::Stage::o().PlayButtonSound();
    callback();
  });
  target.On(ui::kTouchBegin, container.Bind([=, &container] {
    *tapDelay = 0;
    container.AddTimerForever(deltaTime, tick);
    tick();
  }));
  target.On(ui::kTouchEnd, container.Bind([=, &container] { container.RemoveTimer(tick); }));
}

}  // namespace domovane
