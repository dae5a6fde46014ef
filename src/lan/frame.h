// The frames that devices speak over TCP: a 14-byte little-endian header, then ASCII text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace domovane {

// The defaults are what the phone sends. Of a received header only `payloadlen` counts.
struct Packet_t {
  static constexpr std::size_t kSize = 14;

  std::uint8_t dst = 0xF0;
  std::uint8_t src = 0xF0;
  std::uint16_t version = 1;
  std::uint16_t optlen = 0;
  std::uint16_t payloadlen = 0;
  std::uint8_t type = 1;
  std::uint8_t total = 1;
  std::uint8_t index = 1;
  std::uint8_t enctype = 0;
  std::uint16_t crc = 0;
};

struct ByteArrayTool {
  static std::string StructToBytes(Packet_t header);
  // Nothing when there are too few bytes.
  static std::optional<Packet_t> BytesToStuct(std::string_view bytes);
};

// Every other character becomes '?'.
std::string ToAscii(std::string_view text);

std::string EncodeFrame(std::string_view text);

// Gathers frames from a stream, however it was cut into reads.
class FrameReader {
 public:
  // `limit` is the size of the largest frame, header included.
  explicit FrameReader(std::size_t limit) : _limit(limit) {}

  void Add(std::string_view bytes);

  // The payload of the next whole frame. A frame over the limit gives an empty one as soon as its header is
  // in, and the rest of it is skipped.
  std::optional<std::string> Take();

  std::size_t buffered() const { return _buffer.size(); }

 private:
  void Skip();

  std::size_t _limit;
  std::string _buffer;
  std::size_t _toSkip = 0;
};

}  // namespace domovane
