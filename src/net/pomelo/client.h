// The client of the Pomelo protocol. It outlasts its connections, and so do its push listeners and its
// request counter. Only CNetManager uses it.
#pragma once

#include "net/pomelo/event_manager.h"
#include "net/pomelo/protocol.h"
#include "platform/io/tcp.h"

namespace domovane {

enum class NetWorkState { CLOSED, CONNECTING, CONNECTED, DISCONNECTED, TIMEOUT, ERROR, KICKED };

class PomeloClient : public Owner {
 public:
  static constexpr int timeoutMSec = 8000;

  // Ends the connection in hand and returns at once. `callback` runs when TCP stands, and is the place to
  // call connect(). The two steps together have `timeoutMSec`.
  void initClient(const std::string& host, int port, Callback<> callback);
  void connect(const JsonObject& user, Callback<const JsonObject&> handshakeCallback);
  void disconnect(bool dispatchCloseEvent);

  // Before the handshake nothing is sent, and so `action` never runs.
  void request(const std::string& route, const JsonObject& msg, MessageCallback action);
  std::uint32_t nextRequestId() const { return _reqId; }
  void removeRequest(std::uint32_t reqId) { _eventManager.RemoveCallBack(reqId); }
  void notify(const std::string& route, const JsonObject& msg);

  void on(std::string_view eventName, MessageCallback action) {
    _eventManager.AddOnEvent(eventName, std::move(action));
  }
  void off(std::string_view eventName, const CallbackKey& action) {
    _eventManager.RemoveOnEvent(eventName, action);
  }

  // Whether the last connection ended because the server broke the protocol, not because the link was lost.
  bool linkBroken() const { return _linkBroken; }

  // Hands a message that `onMessage` reported to whoever waits for it.
  void processMessage(const Message& msg);

  Callback<NetWorkState> NetWorkStateChangedEvent;
  Callback<Message> onMessage;

 private:
  void OnSocketClosed(const std::string& reason);
  void OnProtocolEnd(Protocol::Ending ending);
  void End(NetWorkState state);
  void Dispose();
  void SetState(NetWorkState state);

  NetWorkState _netWorkState = NetWorkState::CLOSED;
  bool _linkBroken = false;
  EventManager _eventManager;
  std::uint32_t _reqId = 1;
  std::optional<io::TcpSocket> _socket;
  std::optional<Protocol> _protocol;
  Callback<> _onTimeout = Bind(&PomeloClient::End, NetWorkState::TIMEOUT);
};

}  // namespace domovane
