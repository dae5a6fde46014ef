// The networks that hardware other than a Wi-Fi device opens for its set-up. While the phone is on one, its
// broadcasts reach the hardware that opened it, through the one radio that hears the broadcast port.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/io/udp.h"

namespace domovane::sim {

class Simulator;

class AccessPoints {
 public:
  // The radio answers the phone.
  using Hearer = std::function<void(const io::Datagram&, io::UdpSocket& radio)>;

  explicit AccessPoints(Simulator&) {}

  void Open(const std::string& ssid, Hearer hearer) { _hearers[ssid] = std::move(hearer); }

  // Answers whether the network was one of them.
  bool Hear(const std::string& network, const io::Datagram& datagram, io::UdpSocket& radio) const {
    const auto found = _hearers.find(network);
    if (found == _hearers.end()) return false;
    found->second(datagram, radio);
    return true;
  }

 private:
  std::map<std::string, Hearer> _hearers;
};

}  // namespace domovane::sim
