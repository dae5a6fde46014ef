/*
 * Reads the plain member types of records. Each ReadPlain() makes one conversion, assigns the
 * result only if there is one and returns whether there was, so an unfit value leaves the member
 * as it stood.
 */
#include "base/record.h"

#include <algorithm>
#include <limits>

namespace domovane::detail {
namespace {

template <class Converted, class T>
bool Take(Converted converted, T& to) {
  // `converted` is an optional or a pointer to const: the first is moved from, the second copied,
  // which leaves the source JSON intact.
  if (converted) to = std::move(*converted);
  return static_cast<bool>(converted);
}

}  // namespace

bool ReadPlain(const Json& from, Json& to) {
  return Take(&from, to);
}

bool ReadPlain(const Json& from, JsonObject& to) {
  return Take(from.if_object(), to);
}

bool ReadPlain(const Json& from, JsonArray& to) {
  return Take(from.if_array(), to);
}

bool ReadPlain(const Json& from, std::string& to) {
  return Take(json::AsText(from), to);
}

bool ReadPlain(const Json& from, bool& to) {
  return Take(json::AsBool(from), to);
}

bool ReadPlain(const Json& from, int& to) {
  return Take(json::AsInt(from), to);
}

bool ReadPlain(const Json& from, std::int64_t& to) {
  return Take(json::AsLong(from), to);
}

bool ReadPlain(const Json& from, double& to) {
  return Take(json::AsNumber(from), to);
}

bool ReadPlain(const Json& from, float& to) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  const std::optional<double> number = json::AsNumber(from);
  // Clamped because casting a double beyond float's range is undefined: 1e300 becomes the largest
  // float.
  if (number) to = static_cast<float>(std::clamp(*number, -kLargest, kLargest));
  return number.has_value();
}

}  // namespace domovane::detail
