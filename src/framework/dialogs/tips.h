// The toast: a short text above the screens that takes no touches and goes after three seconds.
#pragma once

#include <string_view>

namespace domovane {

struct Tips {
  static void Show(std::string_view message);
};

}  // namespace domovane
