// Conversions of one loosely typed value. Null, and whatever does not convert, gives the fallback.
// For a member of an object, json::Text(object, key) and its kin are shorter.
#pragma once

#include "base/json.h"

namespace domovane {

struct CToolParse {
  static std::string ToString(const Json& value, std::string fallback = {}) {
    return json::AsText(value).value_or(std::move(fallback));
  }
  static int ToInt(const Json& value, int fallback = 0) { return json::AsInt(value).value_or(fallback); }
  static std::int64_t ToLong(const Json& value, std::int64_t fallback = 0) {
    return json::AsLong(value).value_or(fallback);
  }
  static bool ToBool(const Json& value, bool fallback = false) {
    return json::AsBool(value).value_or(fallback);
  }
  static double ToDouble(const Json& value, double fallback = 0) {
    return json::AsNumber(value).value_or(fallback);
  }
  static float ToFloat(const Json& value, float fallback = 0) {
    return static_cast<float>(ToDouble(value, fallback));
  }
};

}  // namespace domovane
