// Talking to a device over its own access point: a repeated broadcast, and a listener for the answer.
#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "platform/io/udp.h"

namespace domovane {

class UdpSender : public Owner, public Singleton<UdpSender> {
 public:
  static UdpSender& getInstance() { return o(); }

  // Broadcasts `msg` now and then every second, in place of any earlier text.
  void sendUdp(const std::string& msg, int port);
  // The delay has no effect.
  void sendUdpWithDelay(const std::string& msg, int port, int /*delayTime*/) { sendUdp(msg, port); }
  void closeUdp();

 private:
  void Send();

  std::unique_ptr<io::UdpSocket> _udpclient;
  std::string _message;
  int _port = 0;
};

// Posts "DeviceInitSuccessConnector" with the text of each datagram, the phone's own broadcasts included.
class UDPServeKeep : public Singleton<UDPServeKeep> {
 public:
  // Replaces a listener that is running.
  static void startUdpServer();
  static void close();

 private:
  std::unique_ptr<io::UdpSocket> _udpServer;
};

}  // namespace domovane
