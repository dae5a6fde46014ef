// How modules and views reach the server without knowing the connection, which lies a layer above.
#pragma once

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
  virtual void RemoveEventListener(std::string_view route, const JsonCallback& callback) = 0;
};

}  // namespace domovane
