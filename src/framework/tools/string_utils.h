// Checks of typed text.
#pragma once

#include <string_view>

namespace domovane {

struct StringUtils {
  // The width in display units: a character above U+00FF counts 2.
  static int GetStrLength(std::string_view text);
  // One or more digits and nothing else.
  static bool isNumeric(std::string_view text);
  static bool isNumeric6to10(std::string_view text);
};

}  // namespace domovane
