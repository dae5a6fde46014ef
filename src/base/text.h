// Helpers for UTF-8 text and for numbers written as text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace domovane::text {

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

inline bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  for (const std::string_view choice : choices) {
    if (text == choice) return true;
  }
  return false;
}

std::string_view Trim(std::string_view text);
// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
// Length and Left count characters, not bytes.
int Length(std::string_view text);
std::string Left(std::string_view text, int count);

// Escapes all but the unreserved characters of a URL.
std::string PercentEncode(std::string_view text);

// The whole text, blanks aside, must be the number.
std::optional<int> ToInt(std::string_view text);
std::optional<std::int64_t> ToLong(std::string_view text);
std::optional<double> ToNumber(std::string_view text);
// The shortest plain decimal: "22.5", "3", never an exponent.
std::string FromNumber(double number);

}  // namespace domovane::text
