// Endpoints as Qt wants them. For the sources of this folder only.
#pragma once

#include <QHostAddress>

#include "platform/io/endpoint.h"

namespace domovane::io {

inline bool IsPort(int port) {
  return port >= 0 && port <= 0xFFFF;
}

// Null when the host is not a numeric address.
inline QHostAddress ToAddress(const std::string& host) {
  return host.empty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(QString::fromStdString(host));
}

inline Endpoint ToEndpoint(const QHostAddress& address, int port) {
  return {address.toString().toStdString(), port};
}

}  // namespace domovane::io
