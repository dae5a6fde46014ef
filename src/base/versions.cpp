#include "base/versions.h"

#include <vector>

#include "base/text.h"

namespace domovane {
namespace {

bool IsNumber(std::string_view part) {
  return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
}

// A number without its leading zeros, so that numbers of any length compare by length, then by text.
std::string_view Digits(std::string_view number) {
  const auto first = number.find_first_not_of('0');
  return first == number.npos ? std::string_view() : number.substr(first);
}

std::vector<std::string> PartsOf(std::string_view version) {
  std::vector<std::string> parts = text::Split(text::Trim(version), ".");
  while (!parts.empty() && (parts.back().empty() || (IsNumber(parts.back()) && Digits(parts.back()).empty())))
    parts.pop_back();
  return parts;
}

std::strong_ordering ComparePart(std::string_view left, std::string_view right) {
  if (!IsNumber(left) || !IsNumber(right)) return left <=> right;
  const std::string_view a = Digits(left);
  const std::string_view b = Digits(right);
  if (a.size() != b.size()) return a.size() <=> b.size();
  return a <=> b;
}

}  // namespace

std::strong_ordering CompareVersions(std::string_view left, std::string_view right) {
  const std::vector<std::string> a = PartsOf(left);
  const std::vector<std::string> b = PartsOf(right);
  for (std::size_t index = 0; index < a.size() && index < b.size(); ++index) {
    if (const auto order = ComparePart(a[index], b[index]); order != 0) return order;
  }
  return a.size() <=> b.size();
}

}  // namespace domovane
