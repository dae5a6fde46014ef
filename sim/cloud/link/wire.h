// The server's side of the socket protocol's framing. It shares no code with the client that it checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace domovane::sim::wire {

enum class Type : std::uint8_t { Handshake = 1, HandshakeAck = 2, Heartbeat = 3, Data = 4, Kick = 5 };

struct Package {
  Type type;
  std::string body;
};

struct Request {
  std::uint32_t id = 0;  // 0 for a notification
  std::string route;
  std::string body;
};

// The routes that travel as two-byte codes; a route's code is its position, counted from 1.
using Dictionary = std::vector<std::string>;

std::string Pack(Type type, std::string_view body = {});
std::string PackResponse(std::uint32_t id, std::string_view body);
std::string PackPush(const Dictionary& dictionary, std::string_view route, std::string_view body);

// Takes the first package off `received`, once it is whole.
std::optional<Package> TakePackage(std::string& received);
// Nothing when the bytes are not a well-formed request or notification.
std::optional<Request> ReadRequest(const Dictionary& dictionary, std::string_view bytes);

}  // namespace domovane::sim::wire
