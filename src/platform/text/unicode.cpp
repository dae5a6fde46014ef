#include "platform/text/unicode.h"

#include <QString>
#include <algorithm>

namespace domovane::unicode {
namespace {

QString Units(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

}  // namespace

std::string Trim(std::string_view text) {
  return Units(text).trimmed().toStdString();
}

bool IsAllPunctuation(std::string_view text) {
  return std::ranges::all_of(Units(text), [](QChar unit) { return unit.isPunct(); });
}

int UnitCount(std::string_view text) {
  return static_cast<int>(Units(text).size());
}

std::string LeftUnits(std::string_view text, int count) {
  QString left = Units(text).left(count);
  if (!left.isEmpty() && left.back().isHighSurrogate()) left.chop(1);
  return left.toStdString();
}

}  // namespace domovane::unicode
