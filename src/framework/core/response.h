// The typed shape of a server's reply.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/record.h"

namespace domovane {

// What every reply has, whatever its payload.
struct ResponseStatus {
  static constexpr int kUnreadable = -1;  // The body was no JSON object.
  static constexpr int kSuccess = 200;
  static constexpr int kNotConnected = 201;
  static constexpr int kNetworkError = 202;
  static constexpr int kTimeout = 203;

  ResponseStatus() = default;
  explicit ResponseStatus(const Json& reply);

  bool ok() const { return code == kSuccess; }
  // What to tell the user about a failure.
  std::string errorText() const;

  int code = 0;  // 0 when the reply had none.
  std::optional<std::string> codetxt;
  std::string token;
  std::string temToken;
};

template <class T>
struct ResponseData : ResponseStatus {
  ResponseData() = default;
  explicit ResponseData(const Json& reply) : ResponseStatus(reply) {
    hasData = json::Has(reply, "data") && ReadInto(json::Get(reply, "data"), data);
  }

  T data = T();
  bool hasData = false;  // False when "data" was missing, null or unfit to be a T.
};

// Whether the busy indicator covers the screen while a request is open.
enum class Busy : bool { Hidden, Shown };

// Takes a reply or a push: a JSON object, or null when the body could not be read.
using JsonCallback = Callback<const Json&>;

template <class T>
using ResponseCallback = Callback<const ResponseData<T>&>;

// Adapts a callback to take JSON, which `map` turns into its argument. Key and owner stay the same.
template <class Argument, class Map>
JsonCallback FromJsonCallback(const Callback<Argument>& callback, Map map) {
  auto call = [callback, map](const Json& body) { callback(map(body)); };
  return Bound<decltype(call)>{std::move(call), callback.key(), callback.owner()};
}

template <class T>
JsonCallback Untyped(const ResponseCallback<T>& callback) {
  return FromJsonCallback(callback, [](const Json& reply) { return ResponseData<T>(reply); });
}

}  // namespace domovane
