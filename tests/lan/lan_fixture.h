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
    for (const char* type : {"TCPFail", "TCPReceiveIP", "TCPReceiveMAC", "V2ReceiveMAC",
                             "DeviceInitSuccessConnector", "SmartConfigSuccess", "SmartConfigFail"}) {
      CEventBus::o().AddEventListener(type, Bind([this](const EventContext& event) {
                                        const std::string* text = event.DataIf<std::string>();
                                        events.push_back(std::string(event.type) + (text ? " " + *text : ""));
                                      }));
    }
  }

  std::string Address(int host) { return sim().Get<sim::Wifi>().Address(host); }
  // Time for bytes to cross a socket.
  void Flow() { Wait(0.1); }

  std::vector<std::string> events;  // "type" or "type text"
};

}  // namespace domovane
