// The frames that the maker's hardware speaks over TCP, as the hardware builds and reads them: a 14-byte
// header whose bytes 6 and 7 hold the payload's length, low byte first, and the payload.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace domovane::sim {

inline constexpr std::size_t kFrameHeaderSize = 14;
inline constexpr std::size_t kFrameLengthAt = 6;

inline std::string Frame(const std::string& payload) {
  std::string header(kFrameHeaderSize, '\0');
  header[kFrameLengthAt] = char(payload.size() % 256);
  header[kFrameLengthAt + 1] = char(payload.size() / 256);
  return header + payload;
}

// The first frame's payload, once it is in whole.
inline std::optional<std::string> PayloadOf(const std::string& bytes) {
  if (bytes.size() < kFrameHeaderSize) return std::nullopt;
  const std::size_t length =
      std::uint8_t(bytes[kFrameLengthAt]) + 256 * std::size_t{std::uint8_t(bytes[kFrameLengthAt + 1])};
  if (bytes.size() < kFrameHeaderSize + length) return std::nullopt;
  return bytes.substr(kFrameHeaderSize, length);
}

}  // namespace domovane::sim
