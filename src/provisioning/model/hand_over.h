// The message that tells a piece of hardware where its cloud is and who it is. Hardware reads the keys in the
// order given, so each road adds them in its own.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace domovane {

class HandOver {
 public:
  HandOver& With(std::string_view key, Json value);
  HandOver& With(std::string_view key, const std::string& text) { return With(key, Json(text)); }
  // The device cloud, as the server and as its own fallback.
  HandOver& WithCloud(int port);
  HandOver& WithIdentity(const std::string& deviceKey, const std::string& deviceId);

  // Holds keys and passwords. The logs mask them.
  std::string text() const { return json::Write(_message); }

 private:
  JsonObject _message;
};

}  // namespace domovane
