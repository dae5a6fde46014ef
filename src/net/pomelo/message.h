// The messages inside data packages: requests and notifications going out, responses and pushes coming in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/json.h"

namespace domovane {

enum class MessageType : std::uint8_t { MSG_REQUEST = 0, MSG_NOTIFY = 1, MSG_RESPONSE = 2, MSG_PUSH = 3 };

// JSON text. None for a route that the server codes with protobuf, which this client does not read.
using MessageBody = std::optional<std::string>;

struct Message {
  MessageType type;
  std::string route;
  std::uint32_t id = 0;
  MessageBody data{};
};

class MessageProtocol {
 public:
  static constexpr std::size_t MSG_Route_Limit = 255;
  static constexpr unsigned MSG_Route_Mask = 1;
  static constexpr unsigned MSG_Type_Mask = 7;

  // `sys` is that member of the server's handshake.
  explicit MessageProtocol(const Json& sys);

  // A request, or a notification when `id` is 0. Throws std::length_error for too long a route.
  std::string encode(const std::string& route, std::uint32_t id, std::string_view body);

  // None for a message that is cut short, answers no open request or has an unknown route code.
  std::optional<Message> decode(std::string_view buffer);

 private:
  std::optional<Message> TakeResponseHead(std::string_view& buffer);
  std::optional<Message> TakePushHead(std::string_view& buffer, bool isCompressed) const;

  std::unordered_map<std::string, std::uint16_t> _dict;
  std::unordered_map<std::uint16_t, std::string> _abbrs;
  std::unordered_set<std::string> _decodeProtos;
  std::unordered_map<std::uint32_t, std::string> _reqMap;  // a response does not repeat its route
};

}  // namespace domovane
