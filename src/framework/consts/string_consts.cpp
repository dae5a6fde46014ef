#include "framework/consts/string_consts.h"

#include <fmt/format.h>

namespace domovane {

std::string CDataStringConsts::nameTooLong(std::string_view type, int count) {
  return fmt::format(SHOW_NAME_TOO_LONG, type, count);
}

std::string CDataStringConsts::nameEmpty(std::string_view type) {
  return fmt::format(SHOW_NAME_EMPTY, type);
}

std::string CDataStringConsts::schoolnamelength(int count) {
  return fmt::format(SHOW_SCHOOLNAME_LENGTH, count);
}

}  // namespace domovane
