#include "platform/io/tcp.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/io/in_flight.h"
#include "platform/io/mailbox.h"
#include "platform/io/qt_address.h"

namespace domovane::io {

struct TcpSocket::Impl {
  Impl(std::unique_ptr<QTcpSocket> adopted, Handlers given)
      : socket(std::move(adopted)), handlers(std::move(given)) {
    QObject::connect(socket.get(), &QTcpSocket::connected, [this] { OnConnected(); });
    QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] { Read(); });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, [this] { End(); });
    QObject::connect(socket.get(), &QTcpSocket::disconnected, [this] { End(); });
  }

  ~Impl() { socket->disconnect(); }

  void OnConnected() {
    attempt.reset();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    mailbox.Post(handlers.onConnected);
  }

  void Read() {
    if (socket->bytesAvailable() > 0) mailbox.Post(handlers.onData, socket->readAll().toStdString());
  }

  void End() { End(socket->errorString().toStdString()); }

  void End(std::string reason) {
    attempt.reset();
    Read();
    mailbox.Post(std::exchange(handlers, {}).onClosed, std::move(reason));
  }

  std::unique_ptr<QTcpSocket> socket;
  Handlers handlers;
  Mailbox mailbox;
  FlightTicket attempt;
};

TcpSocket::TcpSocket(const Endpoint& peer, Handlers handlers)
    : _impl(std::make_unique<Impl>(std::make_unique<QTcpSocket>(), std::move(handlers))) {
  if (peer.host.empty() || !IsPort(peer.port)) {
    _impl->End("Invalid address");
    return;
  }
  _impl->attempt = TakeFlightTicket();
  _impl->socket->setProxy(QNetworkProxy::NoProxy);
  _impl->socket->connectToHost(QString::fromStdString(peer.host), static_cast<quint16>(peer.port));
}

TcpSocket::TcpSocket(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

TcpSocket::~TcpSocket() = default;

bool TcpSocket::Send(std::string_view bytes) {
  if (!isConnected() || _impl->socket->write(bytes.data(), std::ssize(bytes)) < 0) return false;
  _impl->socket->flush();  // so that sending and then closing loses nothing
  return true;
}

bool TcpSocket::isConnected() const {
  return _impl->socket->state() == QAbstractSocket::ConnectedState;
}

Endpoint TcpSocket::peer() const {
  return ToEndpoint(_impl->socket->peerAddress(), _impl->socket->peerPort());
}

struct TcpServer::Impl {
  Mailbox mailbox;
  QTcpServer server;
};

TcpServer::TcpServer(const Endpoint& local, Callback<> onPending) : _impl(std::make_unique<Impl>()) {
  QObject::connect(&_impl->server, &QTcpServer::newConnection,
                   [this, onPending = std::move(onPending)] { _impl->mailbox.Post(onPending); });
  _impl->server.setProxy(QNetworkProxy::NoProxy);
  if (IsPort(local.port)) _impl->server.listen(ToAddress(local.host), static_cast<quint16>(local.port));
}

TcpServer::~TcpServer() = default;

std::unique_ptr<TcpSocket> TcpServer::Accept(TcpSocket::Handlers handlers) {
  std::unique_ptr<QTcpSocket> socket(_impl->server.nextPendingConnection());
  if (!socket) return nullptr;
  socket->setParent(nullptr);
  auto impl = std::make_unique<TcpSocket::Impl>(std::move(socket), std::move(handlers));

  // The peer may have spoken, and even left, while it waited.
  impl->Read();
  if (impl->socket->state() != QAbstractSocket::ConnectedState) impl->End();
  return std::unique_ptr<TcpSocket>(new TcpSocket(std::move(impl)));
}

bool TcpServer::isListening() const {
  return _impl->server.isListening();
}

std::string TcpServer::error() const {
  return _impl->server.errorString().toStdString();
}

int TcpServer::port() const {
  return _impl->server.serverPort();
}

}  // namespace domovane::io
