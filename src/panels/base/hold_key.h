// A key that does one thing on a tap and another when it is held, and a key that repeats while it is held.
#pragma once

#include "platform/ui/object.h"

namespace domovane {

struct HoldKey {
  double holdSeconds = 3;
  // A press that lasts longer than this is no tap, even when it ends before the hold. Zero sets no limit.
  double tapSeconds = 0;
  Callback<> onTap;
  Callback<> onHold;  // While the finger is still down; no tap follows.
  Callback<> onPress;
  Callback<> onRelease;
};

void BindHoldKey(ui::Object& key, HoldKey actions);

// A key that acts when it is touched and again while it is held: `firstDelay` periods after the touch, then
// once each period until it is let go. A press without a touch, as a screen reader makes, acts once.
struct RepeatKey {
  double period = 0.5;
  int firstDelay = 1;
  Callback<> onFire;
};

void BindRepeatKey(ui::Object& key, RepeatKey actions);

}  // namespace domovane
