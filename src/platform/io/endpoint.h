// Where a socket is, or where it sends to.
#pragma once

#include <string>

namespace domovane::io {

struct Endpoint {
  std::string host;  // a name or a numeric address; empty, when binding, is every IPv4 interface
  int port = 0;      // 0, when binding, is any free port

  bool operator==(const Endpoint&) const = default;
};

}  // namespace domovane::io
