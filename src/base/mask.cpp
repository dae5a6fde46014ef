#include <algorithm>
#include <cctype>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace domovane {
namespace {

constexpr std::string_view kMask = "***";
// A device that was set up over its own access point has its key for a serial number.
constexpr std::string_view kSecretNames[] = {"password",    "passwd",     "pwd",          "oldpassword",
                                             "newpassword", "token",      "temtoken",     "accesstoken",
                                             "devicekey",   "verifycode", "validatecode", "serialno"};

bool IsSecret(std::string_view name) {
  return std::ranges::count(kSecretNames, text::ToLower(name)) > 0;
}

bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

void MaskValue(Json& value) {
  if (JsonObject* object = value.if_object()) {
    const bool secretProperty = IsSecret(json::Text(*object, "name"));
    for (auto& member : *object) {
      if (IsSecret(member.key()) || (secretProperty && member.key() == "value")) {
        member.value() = kMask;
      } else {
        MaskValue(member.value());
      }
    }
  } else if (JsonArray* array = value.if_array()) {
    std::ranges::for_each(*array, MaskValue);
  } else if (value.is_string()) {
    value = MaskSecrets(value.get_string());
  }
}

// Where the value that starts at `at` ends: a quoted one at its closing quote, a bare one at a separator.
std::size_t EndOfValue(std::string_view text, std::size_t at, bool quoted) {
  if (!quoted) return std::min(text.find_first_of("&\n", at), text.size());
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return std::min(at, text.size());
}

// Masks `name=value` and `"name": "value"` in text that is not well-formed JSON.
std::string MaskPairs(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  bool sawSecretName = false;
  while (at < text.size()) {
    const std::size_t start = at;
    while (at < text.size() && IsWordCharacter(text[at])) ++at;
    if (at == start) ++at;
    const std::string_view word = text.substr(start, at - start);
    out += word;
    if (!IsSecret(word) && !(sawSecretName && word == "value")) continue;
    sawSecretName = true;
    const std::size_t sign = text.find_first_not_of("\\\" ", at);
    if (sign == text.npos || (text[sign] != '=' && text[sign] != ':')) continue;
    std::size_t value = std::min(text.find_first_not_of("\\ ", sign + 1), text.size());
    const bool quoted = text.substr(value).starts_with('"');
    value += quoted;
    out.append(text.substr(at, value - at)).append(kMask);
    at = EndOfValue(text, value, quoted);
  }
  return out;
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
  const std::string lower = text::ToLower(text);
  if (std::ranges::none_of(kSecretNames, [&](auto name) { return text::Contains(lower, name); })) {
    return std::string(text);
  }
  // A log line is a label, one JSON value and perhaps a remark; the label may hold a bracket of its own.
  const std::size_t last = text.find_last_of("}]");
  for (const std::size_t first : {text.find_first_of("{["), text.find('{')}) {
    if (last == text.npos || first > last) continue;
    if (std::optional<Json> value = json::Parse(text.substr(first, last + 1 - first))) {
      MaskValue(*value);
      return MaskPairs(text.substr(0, first)) + json::Write(*value) + MaskPairs(text.substr(last + 1));
    }
  }
  return MaskPairs(text);
}

}  // namespace domovane
