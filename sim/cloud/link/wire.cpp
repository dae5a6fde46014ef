/*
 * Packs and reads the frames of the link: a type byte, a body length of three bytes, and the body.
 * In a Data package the body is a message, whose flag byte tells its kind and whether the route is
 * a code. Both directions count codes as dictionary position plus one. Reading takes whole
 * packages off the received bytes and gives nothing for a broken request.
 */
#include "sim/cloud/link/wire.h"

#include <algorithm>

namespace domovane::sim::wire {
namespace {

// Stands above the lowest bit of the flag byte, so a response begins with 4 and a push with a
// coded route with 7.
enum MessageKind { kRequest = 0, kNotify = 1, kResponse = 2, kPush = 3 };

constexpr std::size_t kHeaderSize = 4;
constexpr unsigned kCodedRoute = 0x01;
constexpr unsigned kMoreBytes = 0x80;

void PutBigEndian(std::string& bytes, std::size_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

// Reading past the end gives zeros and is remembered.
struct Reader {
  std::string_view rest;
  bool overrun = false;

  std::string_view Bytes(std::size_t count) {
    overrun |= count > rest.size();
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(bytes.size());
    return bytes;
  }

  std::uint32_t BigEndian(std::size_t width) {
    std::uint32_t value = 0;
    for (const char byte : Bytes(width)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }

  // Seven bits a byte, lowest first: 0xAC 0x02 is 44 + (2 << 7) = 300. A fifth byte that still
  // asks for more counts as an overrun.
  std::uint32_t Varint() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 7) {
      const std::uint32_t byte = BigEndian(1);
      value |= (byte & ~kMoreBytes) << shift;
      if (!(byte & kMoreBytes)) return value;
    }
    overrun = true;
    return 0;
  }
};

}  // namespace

std::string Pack(Type type, std::string_view body) {
  std::string bytes(1, static_cast<char>(type));
  PutBigEndian(bytes, body.size(), 3);
  return bytes.append(body);
}

std::string PackResponse(std::uint32_t id, std::string_view body) {
  std::string message(1, kResponse << 1);
  for (; id >= kMoreBytes; id >>= 7) message += static_cast<char>(id | kMoreBytes);
  message += static_cast<char>(id);
  return Pack(Type::Data, message.append(body));
}

std::string PackPush(const Dictionary& dictionary, std::string_view route, std::string_view body) {
  std::string message;
  if (const auto coded = std::ranges::find(dictionary, route); coded != dictionary.end()) {
    message += static_cast<char>(kPush << 1 | kCodedRoute);
    PutBigEndian(message, static_cast<std::size_t>(coded - dictionary.begin()) + 1, 2);
  } else {
    message += static_cast<char>(kPush << 1);
    // One byte holds the length, so a route may have at most 255 bytes.
    PutBigEndian(message, route.size(), 1);
    message += route;
  }
  return Pack(Type::Data, message.append(body));
}

std::optional<Package> TakePackage(std::string& received) {
  Reader reader{received};
  const auto type = static_cast<Type>(reader.BigEndian(1));
  const std::string_view body = reader.Bytes(reader.BigEndian(3));
  // Nothing has been taken off yet, so a part package waits whole for the next bytes.
  if (reader.overrun) return std::nullopt;
  Package package{type, std::string(body)};
  received.erase(0, kHeaderSize + body.size());
  return package;
}

std::optional<Request> ReadRequest(const Dictionary& dictionary, std::string_view bytes) {
  Reader reader{bytes};
  const std::uint32_t flags = reader.BigEndian(1);
  const std::uint32_t kind = flags >> 1;
  if (kind != kRequest && kind != kNotify) return std::nullopt;

  Request request;
  if (kind == kRequest) request.id = reader.Varint();
  if (flags & kCodedRoute) {
    const std::uint32_t code = reader.BigEndian(2);
    if (code == 0 || code > dictionary.size()) return std::nullopt;
    request.route = dictionary[code - 1];
  } else {
    request.route = reader.Bytes(reader.BigEndian(1));
  }
  request.body = reader.rest;
  // Checked only here because overrun stays set; a code cut to one byte can look valid until then.
  return reader.overrun ? std::nullopt : std::optional(std::move(request));
}

}  // namespace domovane::sim::wire
