// The framing of the server socket: a type byte, a 24-bit big-endian length, then the body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace domovane {

enum class PackageType : std::uint8_t {
  PKG_HANDSHAKE = 1,
  PKG_HANDSHAKE_ACK = 2,
  PKG_HEARTBEAT = 3,
  PKG_DATA = 4,
  PKG_KICK = 5,
};

struct Package {
  PackageType type;
  std::string body;
};

struct PackageProtocol {
  static constexpr std::size_t HEADER_LENGTH = 4;

  // Throws std::length_error for a body that the length field cannot hold.
  static std::string encode(PackageType type, std::string_view body = {});
};

// Cuts a byte stream into packages, wherever the reads happen to end.
class PackageAssembler {
 public:
  void Feed(std::string_view bytes);

  // The next whole package, if there is one.
  std::optional<Package> Next();

  // The next byte is no package type: the stream is out of step and cannot recover.
  bool isGarbled() const;
  // Part of a package has arrived, and the rest has yet to.
  bool hasPartial() const { return _offset < _buffer.size(); }

 private:
  std::string _buffer;  // grows with what arrives, not with what a header claims
  std::size_t _offset = 0;
};

}  // namespace domovane
