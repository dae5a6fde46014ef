/*
 * Takes settings from a JSON object or file, checks them, and fills in the ones that follow from
 * others. Each key goes through Set() to the reader for its kind, which rejects a wrong type or
 * range. After the whole object is in, Validate() checks the rules for single fields that need
 * more than a type, and DeriveUnset() computes server addresses and URLs. The object in _given
 * remembers what was set explicitly, and that decides what may be derived.
 */
#include "framework/config/application_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/crypto/crypto.h"
#include "platform/io/files.h"

namespace domovane {
namespace {

constexpr int kStatusBarHeight = 40;
constexpr std::size_t kStoreKeySize = 8;
constexpr std::int64_t kLargestSettingsFile = 1 << 20;  // A full one has a few kilobytes.

void Require(bool holds, std::string_view key, std::string_view expected) {
  if (!holds) throw SettingsError(fmt::format("setting {} must be {}", key, expected));
}

// Only a number stored as an integer passes: 8080 does, 8080.0 is a double and does not.
bool IsWholeNumber(const Json& value, std::int64_t least, std::int64_t most) {
  return value.is_int64() && value.get_int64() >= least && value.get_int64() <= most;
}

void ReadFlag(std::string_view key, const Json& value, bool& field) {
  Require(value.is_bool(), key, "true or false");
  field = value.get_bool();
}

void ReadText(std::string_view key, const Json& value, std::string& field) {
  Require(value.is_string(), key, "a text in double quotes");
  field = std::string_view(value.get_string());
}

void ReadNumber(std::string_view key, const Json& value, int& field) {
  Require(IsWholeNumber(value, 0, std::numeric_limits<int>::max()), key, "a whole number, 0 or more");
  field = static_cast<int>(value.get_int64());
}

void ReadPort(std::string_view key, const Json& value, int& field) {
  Require(IsWholeNumber(value, 1, 65535), key, "a port number from 1 to 65535");
  // The port range lies inside the one ReadNumber() accepts, so its check cannot fail here and it
  // only stores the value.
  ReadNumber(key, value, field);
}

}  // namespace

void CApplicationConfig::Apply(const JsonObject& settings) {
  for (const auto& setting : settings) {
    Set(setting.key(), setting.value());
    // Recorded only once Set() has accepted the value, so an unknown key or a wrong type never
    // gets in here.
    _given[setting.key()] = setting.value();
  }
  Validate();
  DeriveUnset();
}

void CApplicationConfig::ApplyFile(const std::string& path) {
  if (io::FileSize(path).value_or(0) > kLargestSettingsFile) {
    throw SettingsError(
        fmt::format("the settings file {} is larger than {} bytes", path, kLargestSettingsFile));
  }
  const auto text = io::ReadFile(path, kLargestSettingsFile);
  if (!text) throw SettingsError(fmt::format("cannot read the settings file {}", path));
  const auto settings = json::Parse(*text);
  if (!settings || !settings->is_object()) {
    throw SettingsError(fmt::format("the settings file {} is not one JSON object", path));
  }
  Apply(settings->get_object());
}

void CApplicationConfig::Set(std::string_view key, const Json& value) {
// Each line of settings.def becomes one comparison that returns on a match. The kind picks the
// reader by its name, so a Port setting calls ReadPort(). Reaching the throw means that no key
// matched.
#define SETTING(kind, name, fallback) \
  if (key == #name) return Read##kind(key, value, name);
#include "framework/config/settings.def"
#undef SETTING
  throw SettingsError("unknown setting " + json::Write(Json(key)));
}

void CApplicationConfig::Validate() const {
  // The size counts bytes, so the ASCII test is needed too: "é123456" has 8 bytes in UTF-8 but
  // only 7 characters.
  const bool isAscii = std::ranges::all_of(KEY_64, [](unsigned char c) { return c < 0x80; });
  Require(isAscii && KEY_64.size() == kStoreKeySize, "KEY_64", "8 ASCII characters");
  Require(PLATFORM == "Android" || PLATFORM == "iOS" || PLATFORM == "Desktop", "PLATFORM",
          R"("Android", "iOS" or "Desktop")");
  // Text that is not Base64 decodes to an empty key here, which then fails the size test; only an
  // empty setting may go without a key.
  const std::string publicKey = crypto::FromBase64(UPDATE_PUBLIC_KEY).value_or("");
  Require(UPDATE_PUBLIC_KEY.empty() || publicKey.size() == crypto::kKeySize, "UPDATE_PUBLIC_KEY",
          "an Ed25519 public key of 32 bytes in Base64");
}

void CApplicationConfig::DeriveUnset() {
  // Asks _given and not the field, because the field may already hold a value derived by the
  // constructor or an earlier Apply(). A setting given as empty text is derived like one left out.
  const auto derive = [this](std::string_view key, std::string& field, const std::string& derived) {
    if (json::Text(_given, key).empty()) field = derived;
  };

  const bool develop = SERVER_TYPE == "develop";
  derive("EZO_APPKEY", EZO_APPKEY, develop ? EZO_APPKAY_DEVELOP : EZO_APPKAY_ONLINE);
  derive("HTTP_SERVER_ADDR", HTTP_SERVER_ADDR, SERVER_ADDR);
  derive("WEZ_SERVER_ADDR", WEZ_SERVER_ADDR, SERVER_ADDR);
  // Overrides even addresses that were given. It has to stand before the derivations below, so
  // that the estate, mall and camera web servers and both URLs follow the develop server.
  if (develop && !DEVELOP_SERVER_ADDR.empty()) {
    SERVER_ADDR = HTTP_SERVER_ADDR = DEVELOP_SERVER_ADDR;
    WEZ_SERVER_ADDR = DEVELOP_WEZ_SERVER_ADDR.empty() ? DEVELOP_SERVER_ADDR : DEVELOP_WEZ_SERVER_ADDR;
  }
  derive("ESTATE_WEB_SERVER", ESTATE_WEB_SERVER, SERVER_ADDR);
  derive("MALL_SERVER", MALL_SERVER, SERVER_ADDR);
  derive("EZO_WEB_SERVER", EZO_WEB_SERVER, SERVER_ADDR);

  // An IPv6 address needs brackets before a port can follow: "::1" becomes "[::1]", while one
  // already in brackets stays as it is.
  const bool isIpv6Literal = HTTP_SERVER_ADDR.find(':') != std::string::npos && HTTP_SERVER_ADDR[0] != '[';
  const std::string host = isIpv6Literal ? "[" + HTTP_SERVER_ADDR + "]" : HTTP_SERVER_ADDR;
  derive("IMAGE_SERVER", IMAGE_SERVER, fmt::format("http://{}:{}/upload", host, PORT));
  derive("DOWNLOAD_URL", DOWNLOAD_URL, fmt::format("http://{}:{}/update/", host, PORT));
  if (!DOWNLOAD_URL.ends_with('/')) DOWNLOAD_URL += '/';

  DEVICE_STATUSBAR_HEIGHT = PLATFORM == "iOS" ? 0 : kStatusBarHeight;
}

}  // namespace domovane
