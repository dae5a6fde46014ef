/*
 * Builds the message by chaining: the helpers go through With(), which returns the same object, so
 * the order of the calls is the order in which new keys are added.
 */
#include "provisioning/model/hand_over.h"

#include "framework/config/application_config.h"

namespace domovane {

HandOver& HandOver::With(std::string_view key, Json value) {
  _message[key] = std::move(value);
  return *this;
}

HandOver& HandOver::WithCloud(int port) {
  const std::string& server = CApplicationConfig::o().WEZ_SERVER_ADDR;
  return With("server", server)
      .With("serverback", server)
      .With("serverport", port)
      .With("serverbackport", port);
}

HandOver& HandOver::WithIdentity(const std::string& deviceKey, const std::string& deviceId) {
  return With("devicekey", deviceKey).With("deviceid", deviceId);
}

}  // namespace domovane
