// The phone's link to a device that has just joined the network. The device speaks first.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "lan/frame.h"
#include "platform/io/tcp.h"

namespace domovane {

class TcpSocketClient : public Owner {
 public:
  static constexpr char SUCCESS[] = "200";
  static constexpr char connectFail[] = "201";
  static constexpr char ReceiveFail[] = "202";
  static constexpr char SendFail[] = "203";

  using CodeCallback = Callback<const std::string&>;
  // Gets no frame when the link ended first.
  using FrameCallback = Callback<const std::optional<std::string>&>;

  // A device needs a while to open its port, so this tries for about a minute.
  void StartConnect(const std::string& ipa, CodeCallback callback);
  void Send(const std::string& data, const CodeCallback& callback);
  // Delivers one frame.
  void Receive(FrameCallback callback);
  // No callback runs after this.
  void disconnect();

 private:
  static constexpr std::size_t BufferSize = 256;

  void connect();
  void EndAttempt();
  void OnConnected();
  void OnAttemptFailed(const std::string& reason);
  void OnData(const std::string& bytes);
  void OnClosed(const std::string& reason);
  void Deliver();

  std::string _ip;
  int _reconnectTimes = 0;
  std::unique_ptr<io::TcpSocket> _client;
  bool _connecting = false;
  FrameReader _reader{BufferSize};
  CodeCallback _connectCallback;
  FrameCallback _receiveCallback;
};

// A link that fails before the device's first frame, or cannot send, posts "TCPFail" with a code of
// TcpSocketClient.
class TcpManager : public Owner, public Singleton<TcpManager> {
 public:
  using TextCallback = Callback<const std::string&>;

  // Replaces any earlier link, and hands the device's first frame to `receiveMAC`.
  void initConnect(const std::string& ip, TextCallback receiveMAC);
  // Sends one frame, and hands the answer, if one comes, to `receiveBack`.
  void sendData(const std::string& data, TextCallback receiveBack);
  void disconnect();

 private:
  void OnConnected(const TextCallback& receiveMAC, const std::string& code);
  void ReceiveAnswer(const TextCallback& receiveBack);
  void FailAfter(double delay, const std::string& code);
  void CancelFailure();
  void Fail(const std::string& code);

  TcpSocketClient _tcpClient;
};

}  // namespace domovane
