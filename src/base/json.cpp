/*
 * Turns JSON text into values and back, and reads members so that a wrong type gives nothing or a
 * fallback. Writing recurses from WriteValue() through the object and array writers, all appending
 * to one string. Reading is layered: the keyed accessors find a member with Get(), then hand it to
 * a conversion of a single value. AsInt() builds on AsLong(), which turns to AsNumber() for what
 * is not already a whole number.
 */
#include "base/json.h"

#include <fmt/core.h>

#include <array>
#include <boost/json/parse.hpp>
#include <cmath>
#include <utility>

#include "base/text.h"

namespace domovane::json {
namespace {

// The characters that go into a string as they are.
constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  // Bytes from 0x80 up count as plain, so UTF-8 passes through unescaped. The counter is an int
  // because a byte could never reach 256.
  for (int c = 0x20; c < 256; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

bool IsPlain(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would index before the table.
  return kPlain[static_cast<unsigned char>(c)];
}

// Runs of plain characters go in whole: a large tree is mostly such text.
void WriteText(std::string_view text, std::string& out) {
  constexpr std::string_view kEscaped = "\"\\\n\r\t";
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    while (end < text.size() && IsPlain(text[end])) ++end;
    out.append(text.substr(at, end - at));
    if (end == text.size()) break;
    const char c = text[end];
    // The position found here picks the letter at the same position in the second string: a
    // newline is at 2, which gives `n`.
    if (const std::size_t escape = kEscaped.find(c); escape != kEscaped.npos) {
      out += {'\\', "\"\\nrt"[escape]};
    } else {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    }
    at = end + 1;
  }
  out += '"';
}

void WriteValue(const Json& value, std::string& out);

void WriteObject(const JsonObject& object, std::string& out) {
  out += '{';
  for (const auto& member : object) {
    if (&member != object.begin()) out += ',';
    WriteText(member.key(), out);
    out += ':';
    WriteValue(member.value(), out);
  }
  out += '}';
}

void WriteArray(const JsonArray& array, std::string& out) {
  out += '[';
  for (const Json& element : array) {
    if (&element != array.begin()) out += ',';
    WriteValue(element, out);
  }
  out += ']';
}

void WriteValue(const Json& value, std::string& out) {
  if (const JsonObject* object = value.if_object()) {
    WriteObject(*object, out);
  } else if (const JsonArray* array = value.if_array()) {
    WriteArray(*array, out);
  } else if (value.is_string()) {
    WriteText(value.get_string(), out);
  } else {
    // AsText() gives nothing for null and for an infinite or NaN double, which JSON cannot
    // express; both are written as null.
    out += AsText(value).value_or("null");
  }
}

}  // namespace

std::optional<Json> Parse(std::string_view text) {
  boost::json::parse_options options;
  options.max_depth = 64;
  boost::json::error_code error;
  Json value = boost::json::parse(text, error, {}, options);
  if (error) {
    // One name in broken UTF-8 must not cost the whole document around it.
    const std::string repaired = text::Encode(text::Decode(text));
    // If the repair changed nothing, a second parse would fail the same way, so the first error
    // stands. Otherwise this parse sets `error` anew.
    if (repaired != text) value = boost::json::parse(repaired, error, {}, options);
  }
  if (error) return std::nullopt;
  // The text `null` gives an optional that holds a null value, distinct from the empty one of a
  // failed parse.
  return std::optional<Json>(std::in_place, std::move(value));
}

std::string Write(const Json& value) {
  std::string out;
  WriteValue(value, out);
  return out;
}

void Append(const Json& value, std::string& out) {
  WriteValue(value, out);
}

void Append(const JsonObject& object, std::string& out) {
  WriteObject(object, out);
}

void Append(const JsonArray& array, std::string& out) {
  WriteArray(array, out);
}

void AppendText(std::string_view text, std::string& out) {
  WriteText(text, out);
}

std::optional<std::string> AsText(const Json& value) {
  if (value.is_string()) return std::string(value.get_string());
  if (value.is_int64()) return std::to_string(value.get_int64());
  if (value.is_uint64()) return std::to_string(value.get_uint64());
  if (value.is_double() && std::isfinite(value.get_double())) return text::FromNumber(value.get_double());
  if (value.is_bool()) return value.get_bool() ? "true" : "false";
  return std::nullopt;
}

std::optional<double> AsNumber(const Json& value) {
  if (value.is_string()) return text::ToNumber(value.get_string());
  if (value.is_bool()) return value.get_bool();
  if (!value.is_number()) return std::nullopt;
  const double number = value.to_number<double>();
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> AsLong(const Json& value) {
  // Whole numbers skip the detour through double, which is not exact above 2^53: 9007199254740993
  // would become 9007199254740992.
  if (value.is_int64()) return value.get_int64();
  if (value.is_string()) {
    if (const auto whole = text::ToLong(value.get_string())) return whole;
  }
  const std::optional<double> number = AsNumber(value);
  // Casting a double beyond the range of int64 is undefined, so 2^63 and above give nothing.
  // Within it the cast drops the fraction: -12.7 gives -12.
  if (!number || std::abs(*number) >= 0x1p63) return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

std::optional<int> AsInt(const Json& value) {
  const std::optional<std::int64_t> number = AsLong(value);
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<bool> AsBool(const Json& value) {
  if (value.is_string()) {
    const std::string word = text::ToLower(text::Trim(value.get_string()));
    if (word == "true" || word == "false") return word == "true";
  }
  // Any number but zero is true, 0.5 included.
  const std::optional<double> number = AsNumber(value);
  return number ? std::optional(*number != 0) : std::nullopt;
}

const Json& Get(Members from, std::string_view key) {
  // Static, so the reference returned for a missing key stays valid. That of a found member lasts
  // only as long as the object holding it.
  static const Json null;
  const Json* member = from.Find(key);
  return member ? *member : null;
}

bool Has(Members from, std::string_view key) {
  return !Get(from, key).is_null();
}

std::string Text(Members from, std::string_view key, std::string_view fallback) {
  return AsText(Get(from, key)).value_or(std::string(fallback));
}

int Int(Members from, std::string_view key, int fallback) {
  return AsInt(Get(from, key)).value_or(fallback);
}

std::int64_t Long(Members from, std::string_view key, std::int64_t fallback) {
  return AsLong(Get(from, key)).value_or(fallback);
}

double Number(Members from, std::string_view key, double fallback) {
  return AsNumber(Get(from, key)).value_or(fallback);
}

bool Bool(Members from, std::string_view key, bool fallback) {
  return AsBool(Get(from, key)).value_or(fallback);
}

const JsonObject& Object(Members from, std::string_view key) {
  return Object(Get(from, key));
}

const JsonArray& Array(Members from, std::string_view key) {
  return Array(Get(from, key));
}

const JsonObject& Object(const Json& value) {
  // Lets callers chain lookups or loop without a check: below a missing key there is simply
  // nothing.
  static const JsonObject empty;
  return value.is_object() ? value.get_object() : empty;
}

const JsonArray& Array(const Json& value) {
  static const JsonArray empty;
  return value.is_array() ? value.get_array() : empty;
}

}  // namespace domovane::json
