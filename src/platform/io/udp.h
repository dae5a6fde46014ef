// A UDP socket that never blocks. It reports like the TCP handles do: from the frame's queue, in
// order, and not once it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "platform/io/endpoint.h"

namespace domovane::io {

struct Datagram {
  std::string bytes;
  Endpoint sender;
};

struct UdpOptions {
  Endpoint local;
  bool shareAddress = false;   // others may bind the same port
  std::string multicastGroup;  // joined when not empty
  int multicastTtl = 1;
};

class UdpSocket {
 public:
  using OnDatagram = Callback<const Datagram&>;

  explicit UdpSocket(const UdpOptions& options = {}, OnDatagram onDatagram = {});
  ~UdpSocket();

  // The target is a numeric address: a host, a broadcast address or a multicast group.
  bool Send(const Endpoint& target, std::string_view bytes);

  bool isBound() const;
  std::string error() const;
  int port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Sends from whichever thread made it, for a sender that must keep its pace between frames.
class UdpSender {
 public:
  UdpSender();
  ~UdpSender();
  UdpSender(const UdpSender&) = delete;
  UdpSender& operator=(const UdpSender&) = delete;

  // The target is a numeric IPv4 address, of any kind.
  bool Send(const Endpoint& target, std::string_view bytes) const;

 private:
  int _descriptor;
};

}  // namespace domovane::io
