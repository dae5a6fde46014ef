// A key that does one thing on a tap and another when it is held.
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

}  // namespace domovane
