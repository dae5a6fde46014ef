#include "platform/io/udp.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

#include "platform/io/mailbox.h"
#include "platform/io/qt_address.h"

namespace domovane::io {

struct UdpSocket::Impl {
  void Read() {
    while (socket.hasPendingDatagrams()) {
      const QNetworkDatagram datagram = socket.receiveDatagram();
      if (!datagram.isValid()) return;
      mailbox.Post(onDatagram, Datagram{datagram.data().toStdString(),
                                        ToEndpoint(datagram.senderAddress(), datagram.senderPort())});
    }
  }

  OnDatagram onDatagram;
  Mailbox mailbox;
  QUdpSocket socket;
};

UdpSocket::UdpSocket(const UdpOptions& options, OnDatagram onDatagram) : _impl(std::make_unique<Impl>()) {
  _impl->onDatagram = std::move(onDatagram);
  QUdpSocket& socket = _impl->socket;
  QObject::connect(&socket, &QUdpSocket::readyRead, [this] { _impl->Read(); });
  socket.setProxy(QNetworkProxy::NoProxy);

  const auto mode = options.shareAddress ? QUdpSocket::ShareAddress : QUdpSocket::DontShareAddress;
  const Endpoint& local = options.local;
  if (!IsPort(local.port) || !socket.bind(ToAddress(local.host), static_cast<quint16>(local.port), mode))
    return;
  socket.setSocketOption(QAbstractSocket::MulticastTtlOption, options.multicastTtl);
  if (!options.multicastGroup.empty()) socket.joinMulticastGroup(ToAddress(options.multicastGroup));
}

UdpSocket::~UdpSocket() = default;

bool UdpSocket::Send(const Endpoint& target, std::string_view bytes) {
  const QHostAddress address = ToAddress(target.host);
  if (!isBound() || target.host.empty() || address.isNull() || !IsPort(target.port)) return false;
  return _impl->socket.writeDatagram(bytes.data(), std::ssize(bytes), address,
                                     static_cast<quint16>(target.port)) >= 0;
}

bool UdpSocket::isBound() const {
  return _impl->socket.state() == QAbstractSocket::BoundState;
}

std::string UdpSocket::error() const {
  return _impl->socket.errorString().toStdString();
}

int UdpSocket::port() const {
  return _impl->socket.localPort();
}

UdpSender::UdpSender() : _descriptor(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  ::setsockopt(_descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
}

UdpSender::~UdpSender() {
  if (_descriptor >= 0) ::close(_descriptor);
}

bool UdpSender::Send(const Endpoint& target, std::string_view bytes) const {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(target.port));
  if (!IsPort(target.port) || ::inet_pton(AF_INET, target.host.c_str(), &address.sin_addr) != 1) return false;
  return ::sendto(_descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) >= 0;
}

}  // namespace domovane::io
