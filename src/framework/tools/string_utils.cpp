#include "framework/tools/string_utils.h"

#include "base/text.h"

namespace domovane {

int StringUtils::GetStrLength(std::string_view text) {
  int length = 0;
  // Each UTF-16 unit outside Latin-1 counts 2, so a character outside the basic plane, two units, counts 4.
  for (const char32_t character : text::Decode(text))
    length += character > 0xFFFF ? 4 : character > 0xFF ? 2 : 1;
  return length;
}

bool StringUtils::isNumeric(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

bool StringUtils::isNumeric6to10(std::string_view text) {
  return isNumeric(text) && text.size() >= 6 && text.size() <= 10;
}

}  // namespace domovane
