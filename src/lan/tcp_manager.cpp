#include "lan/tcp_manager.h"

#include <fmt/core.h>

#include <utility>

#include "base/log.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

constexpr int kAttempts = 20;
constexpr double kAttemptTimeout = 5;
constexpr double kRetryDelay = 3;
constexpr double kFirstFrameTimeout = 15;
// A device says two short things; more than this unread is noise.
constexpr std::size_t kMostUnread = 128 * 1024;

}  // namespace

void TcpSocketClient::StartConnect(const std::string& ipa, CodeCallback callback) {
  disconnect();
  _ip = ipa;
  _connectCallback = std::move(callback);
  _reconnectTimes = kAttempts;
  connect();
}

void TcpSocketClient::connect() {
  --_reconnectTimes;
  _connecting = true;
  _client = std::make_unique<io::TcpSocket>(
      io::Endpoint{_ip, CApplicationConfig::o().LAN_DEVICE_TCP_PORT},
      io::TcpSocket::Handlers{.onConnected = Bind(&TcpSocketClient::OnConnected),
                              .onData = Bind(&TcpSocketClient::OnData),
                              .onClosed = Bind(&TcpSocketClient::OnClosed)});
  Timers::o().Add(kAttemptTimeout, 1, Bind(&TcpSocketClient::OnAttemptFailed, std::string("timed out")));
}

void TcpSocketClient::EndAttempt() {
  _connecting = false;
  Timers::o().Remove(Bind(&TcpSocketClient::OnAttemptFailed, std::string()));
}

void TcpSocketClient::OnConnected() {
  EndAttempt();
  _connectCallback(SUCCESS);
}

void TcpSocketClient::OnAttemptFailed(const std::string& reason) {
  EndAttempt();
  _client.reset();
  DebugData::AddNetworkLog("tcp connect error " + reason, "");
  if (_reconnectTimes < 1) return _connectCallback(connectFail);
  Timers::o().Add(kRetryDelay, 1, Bind(&TcpSocketClient::connect));
}

void TcpSocketClient::Send(const std::string& data, const CodeCallback& callback) {
  const std::string frame = EncodeFrame(data);
  CLog::Debug(fmt::format("byteData.Length:{}", frame.size() - Packet_t::kSize));
  CLog::Debug(fmt::format("send bytes length:{}", frame.size()));
  callback(_client && _client->Send(frame) ? SUCCESS : SendFail);
}

void TcpSocketClient::Receive(FrameCallback callback) {
  _receiveCallback = std::move(callback);
  Timers::o().Add(Timers::kNextFrame, 1, Bind(&TcpSocketClient::Deliver));
}

void TcpSocketClient::OnData(const std::string& bytes) {
  DebugData::AddNetworkLog(fmt::format("ReceiveCallback....bytesRead{}", bytes.size()), "");
  if (_reader.buffered() > kMostUnread) return OnClosed("the device floods the link");
  _reader.Add(bytes);
  Deliver();
}

void TcpSocketClient::OnClosed(const std::string& reason) {
  if (_connecting) return OnAttemptFailed(reason);
  DebugData::AddNetworkLog("tcp closed " + reason, "");
  _client.reset();
  Deliver();
}

void TcpSocketClient::Deliver() {
  if (!_receiveCallback) return;
  std::optional<std::string> frame = _reader.Take();
  while (frame && frame->empty()) frame = _reader.Take();
  if (frame || !_client) std::exchange(_receiveCallback, nullptr)(frame);
}

void TcpSocketClient::disconnect() {
  EndAttempt();
  Timers::o().Remove(Bind(&TcpSocketClient::connect));
  _client.reset();
  _reader = FrameReader(BufferSize);
  _receiveCallback = nullptr;
}

void TcpManager::initConnect(const std::string& ip, TextCallback receiveMAC) {
  disconnect();
  _tcpClient.StartConnect(ip, Bind(&TcpManager::OnConnected, std::move(receiveMAC)));
}

void TcpManager::OnConnected(const TextCallback& receiveMAC, const std::string& code) {
  if (code != TcpSocketClient::SUCCESS) return FailAfter(Timers::kNextFrame, code);
  FailAfter(kFirstFrameTimeout, TcpSocketClient::ReceiveFail);
  _tcpClient.Receive(Bind([this, receiveMAC](const std::optional<std::string>& frame) {
    if (!frame) return FailAfter(Timers::kNextFrame, TcpSocketClient::ReceiveFail);
    CancelFailure();
    receiveMAC(*frame);
  }));
}

void TcpManager::sendData(const std::string& data, TextCallback receiveBack) {
  _tcpClient.Send(data, Bind([this, receiveBack](const std::string& code) {
                    if (code != TcpSocketClient::SUCCESS) return FailAfter(Timers::kNextFrame, code);
                    ReceiveAnswer(receiveBack);
                  }));
}

// Some devices restart on what they were sent, without a word, so a link that ends here has not failed.
void TcpManager::ReceiveAnswer(const TextCallback& receiveBack) {
  _tcpClient.Receive(Bind([receiveBack](const std::optional<std::string>& frame) {
    if (frame) receiveBack(*frame);
  }));
}

void TcpManager::disconnect() {
  CancelFailure();
  _tcpClient.disconnect();
}

void TcpManager::FailAfter(double delay, const std::string& code) {
  Timers::o().Add(delay, 1, Bind(&TcpManager::Fail, code));
}

void TcpManager::CancelFailure() {
  Timers::o().Remove(Bind(&TcpManager::Fail, std::string()));
}

void TcpManager::Fail(const std::string& code) {
  CLog::Error("The device link failed: " + code);
  _tcpClient.disconnect();
  Broadcast(CEventConsts::TCPFail, code);
}

}  // namespace domovane
