// The names of an air conditioner's modes, by the number in its "mode" property. The older board holds
// them, the panels follow the same numbers, and the voice features name recorded actions with them.
#pragma once

#include <array>
#include <string_view>

namespace domovane {

struct AirModeNames {
  static constexpr std::array<std::string_view, 5> modeStrList = {"自动", "制冷", "制热", "通风", "除湿"};

  // Automatic for a number outside the list, as a device that reports one means.
  static constexpr std::string_view NameOf(int mode) {
    return modeStrList[mode >= 0 && mode < std::ssize(modeStrList) ? mode : 0];
  }
};

}  // namespace domovane
