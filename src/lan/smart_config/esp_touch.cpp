#include "lan/smart_config/esp_touch.h"

#include <fmt/core.h>

#include <charconv>

#include "base/text.h"

namespace domovane::esp_touch {
namespace {

constexpr int kGuide[] = {515, 514, 513, 512};
constexpr int kLengthOffset = 40;
constexpr std::size_t kLengthsPerByte = 3;
constexpr std::size_t kMostBytes = 128;
constexpr std::size_t kMacSize = 6;
constexpr std::size_t kAddressSize = 4;
// Two lengths, two checksums, the XOR byte and the phone's address.
constexpr std::size_t kHeadSize = 5 + kAddressSize;
constexpr std::size_t kXorIndex = 4;

std::optional<std::string> ParseBytes(std::string_view text, std::string_view separator, int base,
                                      std::size_t count) {
  std::string bytes;
  for (const std::string& part : text::Split(text, separator)) {
    std::uint8_t byte = 0;
    const char* end = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), end, byte, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes.size() == count ? std::optional(bytes) : std::nullopt;
}

std::optional<std::string> DataBytes(const Network& network) {
  const auto bssid = ParseBytes(network.bssid, ":", 16, kMacSize);
  const auto address = ParseBytes(network.phoneAddress, ".", 10, kAddressSize);
  const std::size_t total = kHeadSize + network.password.size() + network.ssid.size();
  if (!bssid || !address || total > kMostBytes) return std::nullopt;

  std::string bytes = {char(total), char(network.password.size()), char(Crc8(network.ssid)),
                       char(Crc8(*bssid)), 0};
  bytes += *address + network.password + network.ssid;
  char parity = 0;
  for (const char byte : bytes) parity ^= byte;
  bytes[kXorIndex] = parity;
  return bytes;
}

}  // namespace

std::uint8_t Crc8(std::string_view bytes) {
  std::uint8_t crc = 0;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0x8C : 0);
  }
  return crc;
}

std::optional<Code> Code::For(const Network& network) {
  const std::optional<std::string> bytes = DataBytes(network);
  if (!bytes) return std::nullopt;
  Code code;
  code._checkByte = bytes->front();
  for (int index = 0; const char byte : *bytes) {
    const int data = static_cast<std::uint8_t>(byte);
    const int crc = Crc8(std::string{byte, char(index)});
    for (const int value : {(crc & 0xF0) | (data >> 4), 0x100 | index, ((crc & 0x0F) << 4) | (data & 0x0F)}) {
      code._data.push_back(value + kLengthOffset);
    }
    ++index;
  }
  return code;
}

std::span<const int> Code::Guide() {
  return kGuide;
}

std::span<const int> Code::NextData() {
  const std::span<const int> group = std::span(_data).subspan(_next, kLengthsPerByte);
  _next = (_next + kLengthsPerByte) % _data.size();
  return group;
}

std::optional<Answer> Code::ReadAnswer(std::string_view datagram) const {
  if (datagram.size() != 1 + kMacSize + kAddressSize || datagram.front() != _checkByte) return std::nullopt;
  Answer answer;
  for (const std::uint8_t byte : datagram.substr(1, kMacSize)) answer.mac += fmt::format("{:02X}", byte);
  std::vector<std::string> parts;
  for (const std::uint8_t byte : datagram.substr(1 + kMacSize)) parts.push_back(std::to_string(byte));
  answer.address = text::Join(parts, ".");
  return answer;
}

}  // namespace domovane::esp_touch
