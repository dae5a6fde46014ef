/*
 * Frames bodies for sending and cuts the received stream back into packages. After each Feed(),
 * Next() is called until it returns nothing; isGarbled() then tells a broken stream from one that
 * merely needs more bytes.
 */
#include "net/pomelo/package.h"

#include <stdexcept>

namespace domovane {

std::string PackageProtocol::encode(PackageType type, std::string_view body) {
  const std::size_t length = body.size();
  if (length >= 1U << 24) throw std::length_error("Package is too long!");

  // The length goes out highest byte first: 300 is written as 0, 1, 44.
  std::string bytes{static_cast<char>(type), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                    static_cast<char>(length)};
  return bytes.append(body);
}

void PackageAssembler::Feed(std::string_view bytes) {
  // Consumed bytes are dropped here in one go, so a read that holds many small packages moves the
  // remainder only once.
  _buffer.erase(0, _offset).append(bytes);
  _offset = 0;
}

std::optional<Package> PackageAssembler::Next() {
  constexpr std::size_t kHeader = PackageProtocol::HEADER_LENGTH;
  const std::string_view rest = std::string_view(_buffer).substr(_offset);
  if (rest.size() < kHeader || isGarbled()) return std::nullopt;

  std::size_t length = 0;
  for (const char byte : rest.substr(1, 3)) length = length << 8 | static_cast<std::uint8_t>(byte);
  if (rest.size() < kHeader + length) return std::nullopt;

  _offset += kHeader + length;
  // The body is copied out, because the next Feed() shifts the buffer.
  return Package{static_cast<PackageType>(rest[0]), std::string(rest.substr(kHeader, length))};
}

bool PackageAssembler::isGarbled() const {
  if (_offset == _buffer.size()) return false;
  const auto type = static_cast<PackageType>(_buffer[_offset]);
  return type < PackageType::PKG_HANDSHAKE || type > PackageType::PKG_KICK;
}

}  // namespace domovane
