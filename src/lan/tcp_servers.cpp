#include "lan/tcp_servers.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "lan/consts.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

constexpr double kPause = 0.05;  // In seconds.

}  // namespace

void PhoneServer::Start() {
  SocketQuit();
  const CApplicationConfig& config = CApplicationConfig::o();
  _serverSocket = std::make_unique<io::TcpServer>(
      io::Endpoint{config.LAN_LISTEN_ADDR, config.LAN_PHONE_TCP_PORT}, Bind(&PhoneServer::Accept));
  if (!_serverSocket->isListening()) {
    CLog::Error(
        fmt::format("Cannot listen on port {}: {}", config.LAN_PHONE_TCP_PORT, _serverSocket->error()));
    return SocketQuit();
  }
  OnStarted();
  AcceptNext();
}

void PhoneServer::SocketQuit() {
  OnStopped();
  _clientSocket.reset();
  _serverSocket.reset();
  _finished = false;
}

void PhoneServer::AcceptNext() {
  _clientSocket.reset();
  CLog::Debug("Waiting for a client");
  Accept();
}

void PhoneServer::Accept() {
  if (_clientSocket) return;
  const auto onData = [this](const std::string& bytes) {
    // Only the length: a device's text may hold the Wi-Fi password.
    CLog::Debug(fmt::format("recvLen：{} from {}", bytes.size(), _clientSocket->peer().host));
    if (!_finished) OnData(bytes);
  };
  const auto onClosed = [this](const std::string&) {
    if (!_finished) OnHungUp();
  };
  _clientSocket = _serverSocket->Accept({.onData = Bind(onData), .onClosed = Bind(onClosed)});
  if (!_clientSocket) return;
  const io::Endpoint peer = _clientSocket->peer();
  CLog::Debug(fmt::format("Connect with {}:{}", peer.host, peer.port));
  OnAccepted(peer.host);
}

int PhoneServer::Write(const std::string& bytes) {
  const int sent = _clientSocket && _clientSocket->Send(bytes) ? static_cast<int>(bytes.size()) : 0;
  CLog::Debug(fmt::format("send bytes length:{}", sent));
  return sent;
}

void TcpSocketServer::OnStopped() {
  Timers::o().Remove(Bind(&TcpSocketServer::Post));
  _text.clear();
}

void TcpSocketServer::OnAccepted(const std::string& address) {
  OnStopped();
  Broadcast(CEventConsts::TCPReceiveIP, address);
}

// Plain text has no end mark, and a device says all of it at once: what comes before it pauses is its text,
// however the network cut it.
void TcpSocketServer::OnData(const std::string& bytes) {
  _text += bytes;
  if (_text.size() >= kBufferSize) return Post();
  Timers::o().Add(kPause, 1, Bind(&TcpSocketServer::Post));
}

void TcpSocketServer::OnHungUp() {
  if (_text.empty()) return AcceptNext();
  Post();
}

void TcpSocketServer::Post() {
  Finish();
  const std::string text = ToAscii(_text.substr(0, kBufferSize));
  OnStopped();
  Broadcast(CEventConsts::TCPReceiveMAC, text);
}

void V2TcpSocketServer::OnData(const std::string& bytes) {
  _reader.Add(bytes);
  const std::optional<std::string> text = _reader.Take();
  if (!text) return;
  if (!text::Contains(*text, "appid")) return Reject();
  Finish();
  Broadcast(CEventConsts::V2ReceiveMAC, *text);
}

void V2TcpSocketServer::OnHungUp() {
  if (_reader.buffered() > 0) return Reject();
  AcceptNext();
}

void V2TcpSocketServer::Reject() {
  if (_count++ < ReceiveCount) return AcceptNext();
  Finish();
  Broadcast(CEventConsts::V2ReceiveMAC);
}

}  // namespace domovane
