// Firmware and app versions, as dotted numbers: "1.10" is above "1.9".
#pragma once

#include <compare>
#include <string_view>

namespace domovane {

// Part by part: two numbers by their value, anything else by its text. Trailing zero parts count for
// nothing, so "1.2" equals "1.2.0", and a missing part is below any other: "1.2" is below "1.2.1".
std::strong_ordering CompareVersions(std::string_view left, std::string_view right);

// Whether `last` is a newer version than `current`; never for an empty `last`.
inline bool IsNewerVersion(std::string_view current, std::string_view last) {
  return !last.empty() && CompareVersions(current, last) < 0;
}

}  // namespace domovane
