// The toast: a short text above the screens that takes no touches and goes after three seconds. The same
// text again while it is up renews it; toasts stand off the controls of the screen below where there is room.
#pragma once

#include <string_view>

namespace domovane {

struct Tips {
  static void Show(std::string_view message);
};

}  // namespace domovane
