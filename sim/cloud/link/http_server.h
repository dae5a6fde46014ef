// The HTTP port: turns each request into an HttpCall and lends its connection for the answer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sim/cloud/call.h"
#include "sim/cloud/link/peer.h"

namespace domovane::sim {

class HttpServer {
 public:
  using Handler = std::function<void(HttpCall, std::unique_ptr<Peer>)>;

  explicit HttpServer(Handler onRequest);
  ~HttpServer();

  bool Listen(const std::string& address, int port);
  void Stop();
  int port() const { return _port; }

  // The bytes of a response after which the connection closes.
  static std::string Response(int status, std::string_view contentType, std::string_view content);

 private:
  class Reader;
  std::unique_ptr<Reader> _reader;
  int _port = 0;
};

}  // namespace domovane::sim
