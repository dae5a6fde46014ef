// Hands the home network to a device by ESP-TOUCH. A run posts "SmartConfigSuccess" with the device's
// address, or "SmartConfigFail" without data.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/callback.h"

namespace domovane {

// Destroying it ends its run without a word.
class SmartConfig : public Owner {
 public:
  SmartConfig();
  ~SmartConfig();

  // Starts a run, in place of any earlier one.
  void smartConnect(const std::string& apSsid, const std::string& apBssid, const std::string& apPassword);
  // A run that is stopped has failed, and says so in the next frame.
  void stopConnect();

  static std::string GetIP();
  std::string localIpAddress() const { return GetIP(); }

 private:
  class Task;

  void Finish(const std::optional<std::string>& address);
  void Report(const std::optional<std::string>& address);

  std::unique_ptr<Task> _mEsptouchTask;
};

}  // namespace domovane
