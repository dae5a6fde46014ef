#include "base/text.h"

#include <fmt/format.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>

namespace domovane::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string out(text);
  for (char& c : out) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return out;
}

// Takes the first character off `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t size = std::countl_one(lead);
  text.remove_prefix(1);
  if (size == 0) return lead;
  if (size == 1 || size > 4 || text.size() < size - 1) return kReplacement;
  char32_t character = lead & (0x7F >> size);
  for (const char c : text.substr(0, size - 1)) {
    if ((c & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (c & 0x3F);
  }
  text.remove_prefix(size - 1);
  return character > 0x10FFFF || (character >= 0xD800 && character < 0xE000) ? kReplacement : character;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string out;
  for (const char32_t c : characters) {
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    out += static_cast<char>(trailing == 0 ? c : (0xFF80 >> trailing) | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return out;
}

int Length(std::string_view text) {
  return static_cast<int>(Decode(text).size());
}

std::string Left(std::string_view text, int count) {
  return Encode(Decode(text).substr(0, std::max(count, 0)));
}

std::string PercentEncode(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x80 && std::isalnum(byte)) || Contains("-._~", {&c, 1})) {
      out += c;
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
  return out;
}

std::optional<int> ToInt(std::string_view text) {
  return ParseWhole<int>(text);
}

std::optional<std::int64_t> ToLong(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}

std::optional<double> ToNumber(std::string_view text) {
  const std::optional<double> number = ParseWhole<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string FromNumber(double number) {
  char digits[400];  // The longest double in fixed notation has 327 characters.
  return {digits, std::to_chars(digits, std::end(digits), number + 0.0, std::chars_format::fixed).ptr};
}

}  // namespace domovane::text
