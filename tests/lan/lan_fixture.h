// A running app on the simulated home network, with a note of what the local-network code posts.
#pragma once

#include "framework/core/event_bus.h"
#include "sim/phone/wifi.h"
#include "tests/support/journey.h"

namespace domovane {

class Lan : public Journey {
 protected:
  // An address that no simulated hardware has.
  static constexpr int kStranger = 77;

  void SetUp() override {
    Start({{"IS_DEBUG", true}});
    NoteEvents(CEventBus::o(),
               {"TCPFail", "TCPReceiveIP", "TCPReceiveMAC", "V2ReceiveMAC", "DeviceInitSuccessConnector",
                "SmartConfigSuccess", "SmartConfigFail", "MasterInitSuccess"},
               events);
  }

  std::string Address(int host) { return sim().Get<sim::Wifi>().Address(host); }
  // Time for bytes to cross a socket.
  void Flow() { Wait(0.1); }

  std::vector<std::string> events;  // "type" or "type text"
};

}  // namespace domovane
