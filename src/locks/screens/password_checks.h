// What the password pages tell the user about what was typed; each gives an empty text when it will do.
#pragma once

#include <string>
#include <string_view>

namespace domovane::locks {

// A label: not empty, and at most six UTF-16 code units, so a Chinese character counts one.
std::string LabelFault(std::string_view name);
// Six to ten digits, typed the same twice.
std::string DigitsFault(std::string_view password, std::string_view confirmation);
// A count of openings: one or more digits.
std::string TimesFault(std::string_view times);

}  // namespace domovane::locks
