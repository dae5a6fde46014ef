#include "platform/io/interfaces.h"

#include <QNetworkInterface>

namespace domovane::io {

std::string LastLocalIpv4Address() {
  QString last;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) last = address.toString();
  }
  return last.toStdString();
}

}  // namespace domovane::io
