// Watches horizontal swipes on a component.
#pragma once

#include "framework/scene/transitions.h"
#include "platform/ui/ui.h"

namespace domovane {

struct QELGestureData {
  int direction;
  ScreenTransitionBase transition;
  ui::Component* _changeObj;
};

class QELGesture : public EventDispatcher, public Owner {
 public:
  // A swipe ended. Carries a QELGestureData.
  static constexpr char GestureChange[] = "GestureChange";

  explicit QELGesture(ui::Component& holder) { addHolder(holder); }

  void addHolder(ui::Component& holder);
  // A component to hand to the listeners.
  void addChanger(ui::Component& changeObj) { _changeObj = &changeObj; }

  // The last seen, in whichever swipe: -1 to the right, 1 to the left.
  int direction = 0;

 private:
  void OnBegin(const EventContext& touch);
  void OnMove(const EventContext& touch);
  void OnEnd();

  ui::Component* _changeObj = nullptr;
  ui::Point _start;
  ui::Point _last;
  bool _swiping = false;
};

}  // namespace domovane
