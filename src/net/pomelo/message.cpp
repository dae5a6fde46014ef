/*
 * Writes and reads the binary head in front of each message body: a flag byte, an id for requests
 * and responses, and a route for all but responses. Encoding a request remembers its route under
 * the id, and decoding the response takes it out again, so one object must serve both directions
 * of a connection. The Take helpers cut fields off the front of the caller's view, so the order of
 * calls is the order of the fields.
 */
#include "net/pomelo/message.h"

#include <stdexcept>

namespace domovane {
namespace {

// Seven bits go into each byte, lowest first, and the high bit says that more follow: 300 becomes
// 0xAC 0x02.
void AppendVarint(std::string& bytes, std::uint32_t value) {
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  bytes += static_cast<char>(value);
}

std::optional<std::string_view> Take(std::string_view& buffer, std::size_t count) {
  // A buffer that is too short is left untouched.
  if (buffer.size() < count) return std::nullopt;
  const std::string_view taken = buffer.substr(0, count);
  buffer.remove_prefix(count);
  return taken;
}

std::optional<unsigned> TakeBigEndian(std::string_view& buffer, std::size_t count) {
  const auto bytes = Take(buffer, count);
  if (!bytes) return std::nullopt;
  unsigned value = 0;
  // The cast keeps a byte of 0x80 or more from turning negative where char is signed: 0x01 0x90
  // gives 400.
  for (const char byte : *bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<std::uint32_t> TakeVarint(std::string_view& buffer) {
  std::uint64_t value = 0;
  // The shifts run from 0 to 28, so at most five bytes are read. They can carry 35 bits, which is
  // why the value is gathered in 64 bits and then checked against the 32-bit limit.
  for (int shift = 0; shift < 32; shift += 7) {
    const auto byte = TakeBigEndian(buffer, 1);
    if (!byte) break;
    value |= std::uint64_t{*byte & 0x7F} << shift;
    if (*byte < 0x80 && value <= UINT32_MAX) return static_cast<std::uint32_t>(value);
  }
  return std::nullopt;
}

}  // namespace

MessageProtocol::MessageProtocol(const Json& sys) {
  for (const auto& [route, value] : json::Object(sys, "dict")) {
    const auto code = static_cast<std::uint16_t>(json::AsInt(value).value_or(0));
    _dict.emplace(route, code);
    // When two routes share a code, the first one read keeps it for decoding, though both are
    // still encoded with it.
    _abbrs.emplace(code, route);
  }
  for (const auto& proto : json::Object(json::Object(sys, "protos"), "server"))
    _decodeProtos.emplace(proto.key());
}

std::string MessageProtocol::encode(const std::string& route, std::uint32_t id, std::string_view body) {
  if (route.size() > MSG_Route_Limit) throw std::length_error("Route is too long!");

  const MessageType type = id > 0 ? MessageType::MSG_REQUEST : MessageType::MSG_NOTIFY;
  const auto code = _dict.find(route);
  const bool isCompressed = code != _dict.end();

  // A request with a route code gives 0 << 1 | 1 = 1; a notification with its route spelled out
  // gives 1 << 1 | 0 = 2.
  std::string bytes(
      1, static_cast<char>(static_cast<unsigned>(type) << 1 | (isCompressed ? MSG_Route_Mask : 0)));
  if (id > 0) {
    AppendVarint(bytes, id);
    _reqMap[id] = route;
  }
  if (isCompressed) {
    bytes += {static_cast<char>(code->second >> 8), static_cast<char>(code->second)};
  } else {
    // One byte can hold the length because longer routes were refused at the top.
    bytes += static_cast<char>(route.size()) + route;
  }
  return bytes.append(body);
}

std::optional<Message> MessageProtocol::decode(std::string_view buffer) {
  const auto flag = TakeBigEndian(buffer, 1);
  if (!flag) return std::nullopt;

  std::optional<Message> message;
  const auto type = static_cast<MessageType>(*flag >> 1 & MSG_Type_Mask);
  if (type == MessageType::MSG_RESPONSE) message = TakeResponseHead(buffer);
  if (type == MessageType::MSG_PUSH) message = TakePushHead(buffer, (*flag & MSG_Route_Mask) != 0);

  // The head helpers have cut off what they read, so what is left of the buffer is the body.
  if (message && !_decodeProtos.contains(message->route)) message->data = buffer;
  return message;
}

std::optional<Message> MessageProtocol::TakeResponseHead(std::string_view& buffer) {
  // No request is stored under id 0, so an unreadable id finds nothing. Since the entry is taken
  // out, a second response to the same id is dropped.
  const auto request = _reqMap.extract(TakeVarint(buffer).value_or(0));
  if (request.empty()) return std::nullopt;
  return Message{MessageType::MSG_RESPONSE, request.mapped(), request.key()};
}

std::optional<Message> MessageProtocol::TakePushHead(std::string_view& buffer, bool isCompressed) const {
  const auto codeOrLength = TakeBigEndian(buffer, isCompressed ? 2 : 1);
  if (!codeOrLength) return std::nullopt;

  if (isCompressed) {
    const auto abbr = _abbrs.find(static_cast<std::uint16_t>(*codeOrLength));
    if (abbr != _abbrs.end()) return Message{MessageType::MSG_PUSH, abbr->second};
  } else if (const auto route = Take(buffer, *codeOrLength)) {
    return Message{MessageType::MSG_PUSH, std::string(*route)};
  }
  return std::nullopt;
}

}  // namespace domovane
