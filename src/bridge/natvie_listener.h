// Receives the shell's messages and re-posts them on the event bus, so that no listener knows the bridge.
// An event's data is the message's text as a std::string, or nothing. A photo comes as its size (an int)
// and then as JPEG bytes (a std::string).
#pragma once

#include <string>

namespace domovane {

class NatvieListener {
 public:
  // Once, when the engine starts.
  static void Attach();
  static void OnMessage(const std::string& method, const std::string& argument);

  // Logs what the shell's IPv6 check found, and whether the store-review mode is on.
  static void updateIpv6();
};

}  // namespace domovane
