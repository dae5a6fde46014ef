/*
 * Sends what is written through a queue, one piece a frame, with the first piece going out at once
 * when the queue is empty. WriteNext drains the queue, and Close waits for it before it
 * disconnects. Listener wraps each accepted socket in a Peer and hands it on, while the socket
 * itself is deleted by Qt once it has disconnected.
 */
#include "sim/cloud/link/peer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "base/log.h"
#include "platform/engine/timers.h"

namespace domovane::sim {

// The server that accepted the socket owns it, and may have deleted it.
struct Peer::Socket {
  QPointer<QTcpSocket> qt;
  // Context of the signal connections: it goes with the Peer, and Qt then drops the handlers.
  QObject receiver;
};

Peer::Peer(QTcpSocket* socket) : _socket(new Socket{socket, QObject()}) {
  // Without this the system could join small pieces that are meant to arrive apart.
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

Peer::~Peer() {
  if (_socket->qt) _socket->qt->disconnectFromHost();
}

void Peer::OnBytes(std::function<void(const std::string&)> handler) {
  QTcpSocket* socket = _socket->qt;
  QObject::connect(
      socket, &QTcpSocket::readyRead, &_socket->receiver,
      [socket, handler = std::move(handler)] { Guarded([&] { handler(socket->readAll().toStdString()); }); });
}

void Peer::OnClosed(Callback<> handler) {
  QObject::connect(
      _socket->qt, &QTcpSocket::disconnected, &_socket->receiver, [handler] { Guarded(handler); },
      Qt::QueuedConnection);
}

void Peer::Write(std::string bytes) {
  if (_closing) return;
  _waiting.push_back(std::move(bytes));
  // With more than one waiting, a timer for WriteNext is already set.
  if (_waiting.size() == 1) WriteNext();
}

void Peer::WriteInPieces(const std::string& bytes) {
  if (_closing) return;
  // The first cut falls inside any header.
  const std::size_t first = std::min<std::size_t>(2, bytes.size());
  // 12 bytes are cut into 2, 5 and 5; a single byte gives one piece and two empty ones.
  const std::size_t second = (first + bytes.size()) / 2;
  _waiting.insert(_waiting.end(),
                  {bytes.substr(0, first), bytes.substr(first, second - first), bytes.substr(second)});
  WriteNext();
}

void Peer::WriteSlowly(const std::string& bytes, double seconds) {
  constexpr std::size_t kSlowBytes = 10;
  const std::size_t slow = std::min(kSlowBytes, bytes.size());
  Write(bytes.substr(0, bytes.size() - slow));
  _slow = bytes.substr(bytes.size() - slow);
  _slowSeconds = seconds;
  Timers::o().Add(_slowSeconds, 1, Bind(&Peer::WriteOneSlowly));
}

void Peer::WriteOneSlowly() {
  if (_slow.empty()) return;
  Write(_slow.substr(0, 1));
  _slow.erase(0, 1);
  if (!_slow.empty()) Timers::o().Add(_slowSeconds, 1, Bind(&Peer::WriteOneSlowly));
}

void Peer::Close() {
  // Refuses further writes, slow bytes not yet queued among them. If pieces still wait, WriteNext
  // calls Close again after the last.
  _closing = true;
  if (_waiting.empty() && _socket->qt) _socket->qt->disconnectFromHost();
}

bool Peer::isOpen() const {
  return _socket->qt && _socket->qt->state() == QAbstractSocket::ConnectedState;
}

void Peer::WriteNext() {
  if (_waiting.empty()) return;
  if (isOpen()) {
    _socket->qt->write(_waiting.front().data(), static_cast<qint64>(_waiting.front().size()));
    _socket->qt->flush();
  }
  _waiting.pop_front();
  if (!_waiting.empty()) {
    Timers::o().Add(Timers::kNextFrame, 1, Bind(&Peer::WriteNext));
  } else if (_closing) {
    Close();
  }
}

Listener::Listener(Handler onPeer) : _server(std::make_unique<QTcpServer>()) {
  QObject::connect(_server.get(), &QTcpServer::newConnection, [this, onPeer = std::move(onPeer)] {
    // One signal can stand for several connections.
    while (QTcpSocket* socket = _server->nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      Guarded([&] { onPeer(std::make_unique<Peer>(socket)); });
    }
  });
}

Listener::~Listener() = default;

bool Listener::Listen(const std::string& address, int port) {
  // A QTcpServer that listens already cannot listen again.
  Stop();
  const QHostAddress host(QString::fromStdString(address));
  if (!host.isLoopback() || !_server->listen(host, static_cast<quint16>(port))) return false;
  _port = _server->serverPort();
  return true;
}

void Listener::Stop() {
  // Connections already accepted stay open.
  _server->close();
}

}  // namespace domovane::sim
