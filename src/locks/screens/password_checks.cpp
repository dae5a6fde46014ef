#include "locks/screens/password_checks.h"

#include "framework/tools/string_utils.h"

namespace domovane::locks {
namespace {

constexpr int kLongestLabel = 6;

// A character beyond the first plane is two units, as it is to the lock cloud.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;  // The first byte of a character.
    if ((byte & 0xF8) == 0xF0) ++units;  // One of four bytes.
  }
  return units;
}

}  // namespace

std::string LabelFault(std::string_view name) {
  if (name.empty()) return "名字不能为空";
  if (Utf16Length(name) > kLongestLabel) return "名字太长";
  return {};
}

std::string DigitsFault(std::string_view password, std::string_view confirmation) {
  if (!StringUtils::isNumeric6to10(password)) return "请输入6 — 10位开锁数字密码";
  if (confirmation != password) return "两次输入的密码不一样";
  return {};
}

std::string TimesFault(std::string_view times) {
  return StringUtils::isNumeric(times) ? "" : "次数应该是数字";
}

}  // namespace domovane::locks
