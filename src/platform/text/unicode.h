// Questions about UTF-8 text that take the Unicode tables, or that count as the server does.
#pragma once

#include <string>
#include <string_view>

namespace domovane::unicode {

// Trims every kind of white space, the full-width blank included.
std::string Trim(std::string_view text);
// True for an empty text too.
bool IsAllPunctuation(std::string_view text);

// These count 16-bit units, of which a character beyond U+FFFF takes two. No character is cut in half.
int UnitCount(std::string_view text);
std::string LeftUnits(std::string_view text, int count);

}  // namespace domovane::unicode
