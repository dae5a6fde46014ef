// The simulator's end of a TCP connection. Unlike the app's sockets it does not report through the frame's
// queue, so it lives through a restart of the app.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/callback.h"

class QTcpServer;
class QTcpSocket;

namespace domovane::sim {

// Destroying it closes the connection once what was written has gone out. That is safe in its own handlers.
class Peer : public Owner {
 public:
  explicit Peer(QTcpSocket* socket);
  Peer(const Peer&) = delete;
  ~Peer();

  void OnBytes(std::function<void(const std::string&)> handler);
  // Never called from within a call to this object.
  void OnClosed(Callback<> handler);

  void Write(std::string bytes);
  // Three pieces, a frame apart. Later writes keep their turn.
  void WriteInPieces(const std::string& bytes);
  // All but the last ten bytes, and then those one at a time, `seconds` apart. Meant for one answer.
  void WriteSlowly(const std::string& bytes, double seconds);
  // Closes after the writes that still wait.
  void Close();
  bool isOpen() const;

 private:
  void WriteNext();
  void WriteOneSlowly();

  struct Socket;
  std::unique_ptr<Socket> _socket;
  std::deque<std::string> _waiting;
  bool _closing = false;
  std::string _slow;
  double _slowSeconds = 0;
};

class Listener {
 public:
  using Handler = std::function<void(std::unique_ptr<Peer>)>;

  explicit Listener(Handler onPeer);
  ~Listener();

  // `address` must be a loopback address; port 0 takes a free one. False when it cannot be had.
  bool Listen(const std::string& address, int port);
  void Stop();
  int port() const { return _port; }

 private:
  std::unique_ptr<QTcpServer> _server;
  int _port = 0;
};

}  // namespace domovane::sim
