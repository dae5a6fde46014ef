/*
 * Ties one socket and one protocol conversation to callbacks that outlive both. A connection opens
 * in two steps, the socket first and then the handshake over it, under a single timer. Received
 * bytes go from the socket into the protocol and come out through onMessage; processMessage() then
 * brings them to whoever waits. Each way of ending a connection releases timer, protocol and
 * socket before a new state is announced.
 */
#include "net/pomelo/client.h"

#include "base/log.h"
#include "debug/model/debug_data.h"
#include "platform/engine/timers.h"

namespace domovane {

void PomeloClient::initClient(const std::string& host, int port, Callback<> callback) {
  Dispose();
  _linkBroken = false;
  SetState(NetWorkState::CONNECTING);
  // 8000 / 1000.0 gives 8.0 seconds. The timer starts before the socket is opened, so the TCP
  // connect counts against it too.
  Timers::o().Add(timeoutMSec / 1000.0, 1, _onTimeout);
  _socket.emplace(io::Endpoint{host, port}, io::TcpSocket::Handlers{
                                                .onConnected = Bind([this, callback] {
                                                  SetState(NetWorkState::CONNECTED);
                                                  callback();
                                                }),
                                                .onData = Bind([this](const std::string& bytes) {
                                                  // Bytes that arrive before connect() has made a
                                                  // protocol are dropped.
                                                  if (_protocol) _protocol->Receive(bytes);
                                                }),
                                                .onClosed = Bind(&PomeloClient::OnSocketClosed),
                                            });
}

void PomeloClient::connect(const JsonObject& user, Callback<const JsonObject&> handshakeCallback) {
  if (!_socket) return;
  _protocol.emplace(user, Protocol::Handlers{
                              .send = Bind([this](const std::string& bytes) { _socket->Send(bytes); }),
                              .onMessage = onMessage,
                              .onHandshake = Bind([this, handshakeCallback](const JsonObject& serverUser) {
                                // The time limit is lifted only here, so a server that accepts the
                                // connection but never answers the handshake still ends in
                                // TIMEOUT.
                                Timers::o().Remove(_onTimeout);
                                handshakeCallback(serverUser);
                              }),
                              .onEnd = Bind(&PomeloClient::OnProtocolEnd),
                          });
}

void PomeloClient::disconnect(bool dispatchCloseEvent) {
  _linkBroken = false;
  Dispose();
  if (dispatchCloseEvent) SetState(NetWorkState::DISCONNECTED);
}

void PomeloClient::request(const std::string& route, const JsonObject& msg, MessageCallback action) {
  if (_protocol) _protocol->send(route, _reqId, msg);
  // The callback is filed under the id that was just sent, and only then does the counter move on.
  // So nextRequestId(), read right before a request, gives the id that removeRequest() needs.
  _eventManager.AddCallBack(_reqId++, std::move(action));
}

void PomeloClient::notify(const std::string& route, const JsonObject& msg) {
  if (_protocol) _protocol->send(route, 0, msg);
}

void PomeloClient::processMessage(const Message& msg) {
  const bool isResponse = msg.type == MessageType::MSG_RESPONSE;
  if (CLog::isDebug()) {
    const std::string text = msg.data.value_or("");
    CLog::Debug(isResponse ? "route:" + msg.route + ";recevedata:" + text : msg.route + "：" + text);
    DebugData::AddNetworkLog((isResponse ? "pomelo response " : "pomelo on ") + msg.route, text);
  }
  isResponse ? _eventManager.InvokeCallBack(msg.id, msg.data)
             : _eventManager.InvokeOnEvent(msg.route, msg.data);
}

void PomeloClient::OnSocketClosed(const std::string& reason) {
  // CONNECTED is set as soon as TCP stands, so a close during the handshake ends as DISCONNECTED
  // as well. ERROR is left for a connection that never stood.
  if (_netWorkState == NetWorkState::CONNECTED) return End(NetWorkState::DISCONNECTED);
  CLog::Debug("############################" + reason);
  End(NetWorkState::ERROR);
}

void PomeloClient::OnProtocolEnd(Protocol::Ending ending) {
  switch (ending) {
    case Protocol::Ending::Refused:
      CLog::Error("Handshake error! Please check your handshake config.");
      return End(NetWorkState::ERROR);
    case Protocol::Ending::Garbled:
      CLog::Error("The server sent something that is no package");
      // Set before End(), because the state listener runs inside it and may ask linkBroken().
      _linkBroken = true;
      return End(NetWorkState::DISCONNECTED);
    case Protocol::Ending::Stalled:
      CLog::Error("The server began a package and never finished it");
      _linkBroken = true;
      return End(NetWorkState::DISCONNECTED);
    case Protocol::Ending::Silent:
      return End(NetWorkState::DISCONNECTED);
    case Protocol::Ending::Kicked:
      return End(NetWorkState::KICKED);
  }
}

void PomeloClient::End(NetWorkState state) {
  // The old connection is gone before the listener hears of it. A listener may therefore call
  // initClient() at once without its new socket being destroyed when it returns.
  Dispose();
  SetState(state);
}

void PomeloClient::Dispose() {
  Timers::o().Remove(_onTimeout);
  // The protocol goes first, because its send handler uses the socket.
  _protocol.reset();
  _socket.reset();
}

void PomeloClient::SetState(NetWorkState state) {
  _netWorkState = state;
  NetWorkStateChangedEvent(state);
}

}  // namespace domovane
