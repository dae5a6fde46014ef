#include "lan/udp.h"

#include <fmt/core.h>

#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/consts/device_consts.h"
#include "framework/core/event_bus.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

constexpr double kInterval = 1;
constexpr double kRetryDelay = 2;
constexpr std::size_t kLargestDatagram = 1024;

void OnDatagram(const io::Datagram& datagram) {
  // Only the length: the phone hears its own broadcast, which holds the Wi-Fi password.
  CLog::Debug(
      fmt::format("{} bytes from {}:{}", datagram.bytes.size(), datagram.sender.host, datagram.sender.port));
  Broadcast(CDataDeviceConsts::DeviceInitSuccessConnector, datagram.bytes.substr(0, kLargestDatagram));
}

}  // namespace

void UdpSender::sendUdp(const std::string& msg, int port) {
  CLog::Debug("sendUdpWithDelay==============");
  closeUdp();
  _message = msg;
  _port = port;
  Send();
}

void UdpSender::Send() {
  const CApplicationConfig& config = CApplicationConfig::o();
  if (!_udpclient)
    _udpclient = std::make_unique<io::UdpSocket>(io::UdpOptions{.local = {config.LAN_LISTEN_ADDR}});
  const bool sent = _udpclient->Send({config.LAN_BROADCAST_ADDR, _port}, _message);
  if (sent) {
    CLog::Debug("sending...");
  } else {
    CLog::Error("Cannot broadcast: " + _udpclient->error());
    _udpclient.reset();  // The phone may be changing networks.
  }
  Timers::o().Add(sent ? kInterval : kRetryDelay, 1, Bind(&UdpSender::Send));
}

void UdpSender::closeUdp() {
  if (_udpclient) CLog::Debug(fmt::format("sending close port{}", _port));
  Timers::o().Remove(Bind(&UdpSender::Send));
  _udpclient.reset();
  _message.clear();
}

void UDPServeKeep::startUdpServer() {
  const CApplicationConfig& config = CApplicationConfig::o();
  CLog::Debug(fmt::format("UDP服务器开始监听{}端口", config.LAN_PHONE_UDP_PORT));
  std::unique_ptr<io::UdpSocket>& socket = o()._udpServer;
  socket.reset();  // The port must be free before it is bound again.
  socket = std::make_unique<io::UdpSocket>(
      io::UdpOptions{.local = {config.LAN_LISTEN_ADDR, config.LAN_PHONE_UDP_PORT}}, OnDatagram);
  if (socket->isBound()) return;
  CLog::Error(fmt::format("Cannot listen on port {}: {}", config.LAN_PHONE_UDP_PORT, socket->error()));
  socket.reset();
}

void UDPServeKeep::close() {
  CLog::Debug("UDPServer ===== close");
  o()._udpServer.reset();
}

}  // namespace domovane
