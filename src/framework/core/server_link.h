// How modules and views reach the server without knowing the connection, which lies a layer above.
#pragma once

#include <functional>
#include <string_view>

#include "framework/core/response.h"

namespace domovane {

class ServerLink {
 public:
  // The link in force. Until Provide() is called, every request ends as "not connected".
  static ServerLink& Current();
  // A function rather than a link, because a logout replaces the connection.
  static void Provide(ServerLink& (*provider)());

  virtual ~ServerLink() = default;

  virtual void Request(std::string_view route, JsonObject message, JsonCallback callback, Busy busy) = 0;
  virtual void SendMessage(std::string_view route, JsonObject message) = 0;
  virtual void AddEventListener(std::string_view route, JsonCallback callback) = 0;
  // The same, for a push that can be large: `fromText` reads it from its text, with no JSON tree between,
  // and is false when the text is not well-formed JSON, which then goes to `callback` as ever. A link
  // without the text hands every push to `callback`. Removed by `callback`, as the other.
  virtual void AddLargeEventListener(std::string_view route, JsonCallback callback,
                                     std::function<bool(std::string_view text)> fromText) {
    (void)fromText;
    AddEventListener(route, std::move(callback));
  }
  virtual void RemoveEventListener(std::string_view route, const JsonCallback& callback) = 0;
};

}  // namespace domovane
