// How anything in the simulator says no.
#pragma once

#include <string>

#include "base/json.h"

namespace domovane::sim {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kServerError = 500;

// Thrown by a route it becomes the reply {"code", "codetxt"}; thrown by a command, its error.
struct Refusal {
  int code = kServerError;
  std::string text;

  JsonObject AsReply() const { return {{"code", code}, {"codetxt", text}}; }
};

}  // namespace domovane::sim
