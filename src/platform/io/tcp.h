// TCP connections and listeners that never block.
//
// Handlers run on the main thread, from the frame's queue and in order. Destroying a handle closes
// it and drops whatever it had yet to report; a handler may do that itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "platform/io/endpoint.h"

namespace domovane::io {

class TcpSocket {
 public:
  struct Handlers {
    Callback<> onConnected;
    Callback<const std::string&> onData;  // bytes, cut wherever the network cut them
    // The last report, with its reason: the attempt failed, the peer closed or the link broke.
    Callback<const std::string&> onClosed;
  };

  // Resolves the host, to IPv4 or IPv6, and connects. How long to wait is up to the caller.
  TcpSocket(const Endpoint& peer, Handlers handlers);
  ~TcpSocket();

  // False when the connection does not stand.
  bool Send(std::string_view bytes);

  bool isConnected() const;
  Endpoint peer() const;

 private:
  friend class TcpServer;
  struct Impl;
  explicit TcpSocket(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> _impl;
};

class TcpServer {
 public:
  // `onPending` reports each connection that waits to be accepted.
  TcpServer(const Endpoint& local, Callback<> onPending);
  ~TcpServer();

  // Null when no connection waits. The socket may outlive the server.
  std::unique_ptr<TcpSocket> Accept(TcpSocket::Handlers handlers);

  bool isListening() const;
  std::string error() const;
  int port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace domovane::io
