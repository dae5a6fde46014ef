#include "lan/spare.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/device_consts.h"
#include "framework/core/event_bus.h"
#include "lan/consts.h"
#include "platform/engine/clock.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

// In seconds.
constexpr double kSendInterval = 0.3;
constexpr double kConnectPatience = 5;
constexpr double kAnswerTime = 1;
constexpr double kSettleTime = 8;
constexpr double kAnswerPatience = 5;  // For the listener's answer to a caller.

// Only its length: what a device says may hold a password.
void LogDatagram(const io::Datagram& datagram) {
  CLog::Debug(fmt::format("{} bytes from {}:{}",
                          std::min(datagram.bytes.size(), TCPUDPUtil::kLargestDatagram), datagram.sender.host,
                          datagram.sender.port));
}

int DigitOf(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string CodeConvert::stringToHex(std::string_view str) {
  std::string hex;
  for (const char32_t character : text::Decode(str)) hex += fmt::format("{:02X}", unsigned(character) & 0xFF);
  return hex;
}

std::optional<std::vector<std::uint8_t>> CodeConvert::HexToByte(std::string_view str) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < str.size(); i += 2) {
    const int high = DigitOf(str[i]);
    const int low = DigitOf(str[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::optional<std::string> CodeConvert::HexToChar(std::string_view str) {
  const auto bytes = HexToByte(str);
  if (!bytes) return std::nullopt;
  std::u32string characters(bytes->begin(), bytes->end());
  return text::Encode(characters);
}

bool StateObject::Add(std::string_view bytes) {
  if (sb.size() + bytes.size() > kLargest) return false;
  sb += bytes;
  return true;
}

// The payload length is read from the raw bytes, so that one of 128 or more is what the device meant.
std::optional<std::string> AsynchronousSocketListener::Parse(std::string_view recvData) {
  const std::optional<Packet_t> header = ByteArrayTool::BytesToStuct(recvData);
  if (!header || recvData.size() < Packet_t::kSize + header->payloadlen) return std::nullopt;
  const std::string payload(recvData.substr(Packet_t::kSize, header->payloadlen));
  CLog::Debug(fmt::format("payloadlen:{}  data.Length={}", header->payloadlen, payload.size()));
  return ToAscii(payload);
}

std::string AsynchronousSocketListener::CreatContent(std::string_view content) {
  const std::string frame = EncodeFrame(content);
  CLog::Debug(
      fmt::format("byteData.Length:{}\n send bytes length:{}", frame.size() - Packet_t::kSize, frame.size()));
  return frame;
}

void AsynchronousSocketListener::OnAccepted(const std::string&) {
  _state = {};
  _posted = false;
}

void AsynchronousSocketListener::OnData(const std::string& bytes) {
  if (_posted) return;
  // Past the largest frame the end mark can no longer make sense of what came.
  if (!_state.Add(bytes)) {
    CLog::Debug(fmt::format("Dropped a caller after {} bytes without an end", _state.sb.size()));
    _posted = true;
    Broadcast(CEventConsts::V2ReceiveMAC);
    return TakeNext();
  }
  if (_state.complete()) ReadCallback();
}

void AsynchronousSocketListener::ReadCallback() {
  _posted = true;
  CLog::Debug(fmt::format("Read {} bytes from socket.", _state.sb.size()));
  const std::optional<std::string> payload = Parse(_state.sb);
  if (!payload) {
    Broadcast(CEventConsts::V2ReceiveMAC);
    return TakeNext();
  }
  // The next caller waits while this one may be answered, but not for ever.
  Timers::o().Add(kAnswerPatience, 1, Bind(&AsynchronousSocketListener::TakeNext));
  Broadcast(CEventConsts::V2ReceiveMAC, *payload);
}

void AsynchronousSocketListener::OnHungUp() {
  TakeNext();
}

void AsynchronousSocketListener::TakeNext() {
  Timers::o().Remove(Bind(&AsynchronousSocketListener::TakeNext));
  AcceptNext();
}

int AsynchronousSocketListener::Send(const std::string& data) {
  if (!_posted || !Timers::o().Exists(Bind(&AsynchronousSocketListener::TakeNext))) return 0;
  const int sent = Write(ToAscii(data));
  CLog::Debug(fmt::format("Sent {} bytes to client.", sent));
  TakeNext();
  return sent;
}

// Sending to the access point.

bool TCPUDPUtil::sendUDP(const std::string& msg) {
  const auto bytes = CodeConvert::HexToByte(msg);
  if (!bytes) {
    CLog::Error("Not hexadecimal: nothing sent to the access point");
    return false;
  }
  udpcSend =
      std::make_unique<io::UdpSocket>(io::UdpOptions{.local = {CApplicationConfig::o().LAN_LISTEN_ADDR}});
  _datagram.assign(bytes->begin(), bytes->end());
  _sent = 0;
  CLog::Debug(fmt::format("发送16进制长度:{}", _datagram.size()));
  Timers::o().Add(kSendInterval, kSends, Bind(&TCPUDPUtil::SendMessage));
  SendMessage();
  return true;
}

void TCPUDPUtil::SendMessage() {
  if (!udpcSend) return;
  const io::Endpoint target{CApplicationConfig::o().DEVICE_AP_GATEWAY_ADDR, kAccessPointPort};
  if (!udpcSend->Send(target, _datagram))
    CLog::Error("Cannot send to the access point: " + udpcSend->error());
  Broadcast(CEventConsts::MasterInitSuccess);
  if (++_sent < kSends) return;
  Timers::o().Remove(Bind(&TCPUDPUtil::SendMessage));
  udpcSend.reset();
}

// Calling a device three times.

void TCPUDPUtil::tcpline(const std::string& ipt, int portt, const std::string& messaget) {
  TCPUDPUtil& util = o();
  util.EndCall();
  util._count = 0;
  util._ip = ipt;
  util._port = portt;
  util.message = messaget;
  util.Client();
}

void TCPUDPUtil::Client() {
  CLog::Debug("____________________Start Connect_________________");
  ++_count;
  _answer.clear();
  _connected = false;
  _client = std::make_unique<io::TcpSocket>(
      io::Endpoint{_ip, _port}, io::TcpSocket::Handlers{.onConnected = Bind(&TCPUDPUtil::OnConnected),
                                                        .onData = Bind(&TCPUDPUtil::OnAnswer),
                                                        .onClosed = Bind(&TCPUDPUtil::OnLinkFailed)});
  Timers::o().Add(kConnectPatience, 1, Bind(&TCPUDPUtil::OnAnswerTime));
}

void TCPUDPUtil::OnConnected() {
  if (!_client->Send(message)) return OnLinkFailed("cannot send");
  _connected = true;
  CLog::Debug(fmt::format("{} bytes to {}:{} at {:.3f}", message.size(), _ip, _port, Clock::o().Now()));
  Timers::o().Add(kAnswerTime, 1, Bind(&TCPUDPUtil::OnAnswerTime));
}

void TCPUDPUtil::OnAnswer(const std::string& bytes) {
  if (_answer.size() < kLargestAnswer) _answer += bytes.substr(0, kLargestAnswer - _answer.size());
}

// A second after saying its message, or when the connection never stood.
void TCPUDPUtil::OnAnswerTime() {
  if (!_connected) return OnLinkFailed("no connection");
  if (_answer.empty()) {
    _client.reset();
    return _count < kCalls ? Client() : EndCall();
  }
  CLog::Debug(fmt::format("Answered with {} bytes", _answer.size()));
  _client.reset();
  Timers::o().Add(kSettleTime, 1, Bind(&TCPUDPUtil::OnSettled));
}

void TCPUDPUtil::OnSettled() {
  CLog::Debug("终端ok了");
  Broadcast(CDataDeviceConsts::DeviceInitSuccessConnector);
  if (_count < kCalls) Client();
}

// A connection that never stands ends the calls; one that the device closes has said what it had to say.
void TCPUDPUtil::OnLinkFailed(const std::string& reason) {
  if (_connected) return;
  CLog::Error(fmt::format("Calling {}:{} failed: {}", _ip, _port, reason));
  CLog::Error("异常发送");
  EndCall();
}

void TCPUDPUtil::EndCall() {
  for (void (TCPUDPUtil::*step)() : {&TCPUDPUtil::OnAnswerTime, &TCPUDPUtil::OnSettled})
    Timers::o().Remove(Bind(step));
  _client.reset();
}

// Listening.

void TCPUDPUtil::startUdpServer() {
  UdpServer({CApplicationConfig::o().LAN_LISTEN_ADDR, kListenPort});
}

void TCPUDPUtil::UdpServer(const io::Endpoint& serverIP) {
  CLog::Debug(fmt::format("UDP服务器开始监听{}端口", serverIP.port));
  std::unique_ptr<io::UdpSocket>& socket = o().udpcRecv;
  socket.reset();
  socket = std::make_unique<io::UdpSocket>(io::UdpOptions{.local = serverIP}, LogDatagram);
  if (socket->isBound()) return;
  CLog::Error(fmt::format("Cannot listen on port {}: {}", serverIP.port, socket->error()));
  socket.reset();
}

void TCPUDPUtil::Close() {
  TCPUDPUtil& util = o();
  Timers::o().Remove(util.Bind(&TCPUDPUtil::SendMessage));
  util.udpcSend.reset();
  util.udpcRecv.reset();
  util.EndCall();
}

// The timed wait.

double ThreadListen::listen_click = 0;

void ThreadListen::Run(Callback<double> done) {
  _done = std::move(done);
  Timers::o().Add(interval / 1000.0, 1, Bind(&ThreadListen::OnWaited));
}

void ThreadListen::OnWaited() {
  _done(Clock::o().Now() - listen_click);
}

}  // namespace domovane
