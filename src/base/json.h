// JSON values, and accessors that forgive whatever a server, a device or a file may have put in them.
#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace domovane {

// Mind the braces: `Json value{other}` is an array of one. Remove members with stable_erase().
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

namespace json {

std::optional<Json> Parse(std::string_view text);
// Compact, with plain decimals.
std::string Write(const Json& value);
// The same at the end of `out`, for text made of parts that are not to be copied into one value first.
void Append(const Json& value, std::string& out);
void Append(const JsonObject& object, std::string& out);
void Append(const JsonArray& array, std::string& out);
void AppendText(std::string_view text, std::string& out);  // As a string value.

// Conversions of one value. Text, numbers and booleans convert into each other where that makes sense
// ("12" and 12.7 are both the integer 12); anything else gives nothing.
std::optional<std::string> AsText(const Json& value);
// The text of a string, and empty for anything else, numbers included.
inline std::string StringOnly(const Json& value) {
  return value.is_string() ? std::string(value.get_string()) : std::string();
}
std::optional<int> AsInt(const Json& value);
std::optional<std::int64_t> AsLong(const Json& value);
std::optional<double> AsNumber(const Json& value);
std::optional<bool> AsBool(const Json& value);

// Whatever may have members: an object, or a value that might be one.
class Members {
 public:
  Members(const Json& value) : _object(value.if_object()) {}
  Members(const JsonObject& object) : _object(&object) {}
  const Json* Find(std::string_view key) const { return _object ? _object->if_contains(key) : nullptr; }

 private:
  const JsonObject* _object;
};

// A member that is missing, null or unfit gives the fallback, a null value or an empty container.
const Json& Get(Members from, std::string_view key);
bool Has(Members from, std::string_view key);  // Present and not null.
std::string Text(Members from, std::string_view key, std::string_view fallback = {});
int Int(Members from, std::string_view key, int fallback = 0);
std::int64_t Long(Members from, std::string_view key, std::int64_t fallback = 0);
double Number(Members from, std::string_view key, double fallback = 0);
bool Bool(Members from, std::string_view key, bool fallback = false);
const JsonObject& Object(Members from, std::string_view key);
const JsonArray& Array(Members from, std::string_view key);

// The value as a container, or an empty one.
const JsonObject& Object(const Json& value);
const JsonArray& Array(const Json& value);

}  // namespace json
}  // namespace domovane
