/*
 * Loads a JSON object once at construction, answers reads from memory and rewrites the whole file
 * when a value changes.
 */
#include "framework/store/preferences.h"

#include "base/log.h"
#include "framework/store/paths.h"
#include "platform/io/files.h"

namespace domovane {
namespace {

constexpr std::int64_t kLargestFile = 1 << 20;  // It holds a few short texts.

}  // namespace

Preferences::Preferences() : _path(CPathUtils::o().GetStoragePath() + "/preferences.json") {
  if (const auto saved = json::Parse(io::ReadFile(_path, kLargestFile).value_or("")))
    _values = json::Object(*saved);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return json::Text(_values, key, fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  // The Has test matters for an empty value: a missing key also reads as empty, and without the
  // test it would not be stored.
  if (json::Has(_values, key) && GetString(key) == value) return;
  _values[key] = value;
  if (!io::WriteFile(_path, json::Write(_values))) CLog::Error("cannot write " + _path);
}

}  // namespace domovane
