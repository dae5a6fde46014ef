#include "lan/frame.h"

#include <algorithm>
#include <limits>

#include "base/text.h"

namespace domovane {
namespace {

template <class Visit>
void ForEachField(Packet_t& header, Visit visit) {
  const auto each = [&](auto&... field) { (visit(field), ...); };
  each(header.dst, header.src, header.version, header.optlen, header.payloadlen, header.type, header.total,
       header.index, header.enctype, header.crc);
}

}  // namespace

std::string ByteArrayTool::StructToBytes(Packet_t header) {
  std::string bytes;
  ForEachField(header, [&](auto field) {
    for (std::size_t i = 0; i < sizeof field; ++i) bytes += static_cast<char>(field >> (8 * i));
  });
  return bytes;
}

std::optional<Packet_t> ByteArrayTool::BytesToStuct(std::string_view bytes) {
  if (bytes.size() < Packet_t::kSize) return std::nullopt;
  Packet_t header;
  ForEachField(header, [&]<class Field>(Field& field) {
    unsigned value = 0;
    for (std::size_t i = 0; i < sizeof field; ++i) value |= unsigned{std::uint8_t(bytes[i])} << (8 * i);
    field = static_cast<Field>(value);
    bytes.remove_prefix(sizeof field);
  });
  return header;
}

std::string ToAscii(std::string_view text) {
  std::string ascii;
  for (const char32_t character : text::Decode(text)) ascii += character < 0x80 ? char(character) : '?';
  return ascii;
}

std::string EncodeFrame(std::string_view text) {
  const std::string payload = ToAscii(text).substr(0, std::numeric_limits<std::uint16_t>::max());
  return ByteArrayTool::StructToBytes({.payloadlen = static_cast<std::uint16_t>(payload.size())}) + payload;
}

void FrameReader::Add(std::string_view bytes) {
  _buffer += bytes;
  Skip();
}

std::optional<std::string> FrameReader::Take() {
  const std::optional<Packet_t> header = ByteArrayTool::BytesToStuct(_buffer);
  if (!header) return std::nullopt;
  const std::size_t size = Packet_t::kSize + header->payloadlen;
  const bool fits = size <= _limit;
  if (fits && _buffer.size() < size) return std::nullopt;
  std::string payload = fits ? ToAscii(_buffer.substr(Packet_t::kSize, header->payloadlen)) : "";
  _toSkip = size;
  Skip();
  return payload;
}

void FrameReader::Skip() {
  const std::size_t count = std::min(_toSkip, _buffer.size());
  _buffer.erase(0, count);
  _toSkip -= count;
}

}  // namespace domovane
