/*
 * Turns a network's credentials into datagram lengths and back again. LengthCode builds the whole
 * message first, then emits a guide code and three lengths a byte. Hear slides each length through
 * a window of four; once a guide code has set _overhead, ReadByte tries every window and Assemble
 * the bytes gathered so far.
 */
#include "sim/devices/provisioning/length_decoder.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "base/text.h"

namespace domovane::sim {
namespace {

constexpr int kLastGuideLength = 512;
constexpr int kPadding = 40;

// Where things lie in the message.
enum { kTotal, kPasswordLength, kSsidSum, kBssidSum, kParity, kAddress, kPassword = kAddress + 4 };

// A CRC over the low eight bits of each char, lowest first, so a negative char does no harm.
int Checksum(std::string_view bytes) {
  int sum = 0;
  for (int byte : bytes) {
    for (int bit = 0; bit < 8; ++bit, byte >>= 1) sum = (sum ^ byte) & 1 ? (sum >> 1) ^ 0x8C : sum >> 1;
  }
  return sum;
}

}  // namespace

std::vector<int> LengthCode(const Credentials& told) {
  std::string message(kAddress, '\0');
  message[kTotal] = char(kPassword + told.password.size() + told.ssid.size());
  message[kPasswordLength] = char(told.password.size());
  message[kSsidSum] = char(Checksum(told.ssid));
  for (const std::string& part : text::Split(told.phoneAddress, "."))
    message += char(text::ToInt(part).value_or(0));
  message += told.password + told.ssid;
  // Taken while the parity byte is still zero; storing it makes the XOR of the whole message zero,
  // as Assemble demands.
  int parity = 0;
  for (const int byte : message) parity ^= byte & 0xFF;
  message[kParity] = char(parity);

  std::vector<int> lengths;
  for (int step = 3; step >= 0; --step) lengths.push_back(kLastGuideLength + step);
  for (int index = 0; const int byte : message) {
    const int data = byte & 0xFF;
    const int sum = Checksum(std::string{char(data), char(index)});
    // Data 0x6B with checksum 0xA3 gives 0xA6 and 0x3B, so lengths 206 and 99 around the index.
    for (const int value : {(sum & 0xF0) | data >> 4, 0x100 | index, (sum & 0x0F) << 4 | (data & 0x0F)}) {
      lengths.push_back(value + kPadding);
    }
    ++index;
  }
  return lengths;
}

std::optional<Credentials> LengthDecoder::Hear(int length) {
  std::shift_left(_latest.begin(), _latest.end(), 1);
  _latest.back() = length;
  if (_latest == std::array{length + 3, length + 2, length + 1, length}) {
    _overhead = length - kLastGuideLength + kPadding;
    // A new round starts empty, so a byte lost in one round is not filled in from the next.
    _bytes.clear();
    return std::nullopt;
  }
  if (!_overhead) return std::nullopt;
  ReadByte();
  std::optional<Credentials> heard = Assemble();
  if (heard) _overhead.reset();
  return heard;
}

// A byte is three lengths: its high half, its index and its low half. Each half carries half a checksum.
void LengthDecoder::ReadByte() {
  const int high = _latest[1] - *_overhead;
  const int index = _latest[2] - *_overhead - 256;
  const int low = _latest[3] - *_overhead;
  // In a window that is out of step a half stands in the index's place, and taking off 256 makes
  // it negative.
  if (std::min({high, index, low}) < 0 || std::max({high, index, low}) > 255) return;
  const int byte = high % 16 * 16 + low % 16;
  if (Checksum(std::string{char(byte), char(index)}) == high / 16 * 16 + low / 16) _bytes[index] = byte;
}

std::optional<Credentials> LengthDecoder::Assemble() const {
  std::string message;
  int parity = 0;
  for (const auto& [index, byte] : _bytes) {
    if (index != std::ssize(message)) return std::nullopt;
    message += char(byte);
    parity ^= byte;
  }
  // The size test comes first, because at() throws for a missing byte.
  if (message.size() < kPassword || message.size() != _bytes.at(kTotal) || parity != 0) return std::nullopt;
  const std::size_t ssidStart = kPassword + _bytes.at(kPasswordLength);
  if (ssidStart > message.size()) return std::nullopt;

  const auto part = [this](int i) { return int{_bytes.at(kAddress + i)}; };
  Credentials heard{message.substr(ssidStart), message.substr(kPassword, ssidStart - kPassword),
                    fmt::format("{}.{}.{}.{}", part(0), part(1), part(2), part(3))};
  return Checksum(heard.ssid) == _bytes.at(kSsidSum) ? std::optional(heard) : std::nullopt;
}

}  // namespace domovane::sim
