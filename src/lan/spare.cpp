#include "lan/spare.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"

namespace domovane {
namespace {

int DigitOf(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string CodeConvert::stringToHex(std::string_view str) {
  std::string hex;
  for (const char32_t character : text::Decode(str)) hex += fmt::format("{:02X}", unsigned(character) & 0xFF);
  return hex;
}

std::optional<std::vector<std::uint8_t>> CodeConvert::HexToByte(std::string_view str) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < str.size(); i += 2) {
    const int high = DigitOf(str[i]);
    const int low = DigitOf(str[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::optional<std::string> CodeConvert::HexToChar(std::string_view str) {
  const auto bytes = HexToByte(str);
  if (!bytes) return std::nullopt;
  std::u32string characters(bytes->begin(), bytes->end());
  return text::Encode(characters);
}

bool StateObject::Add(std::string_view bytes) {
  if (sb.size() + bytes.size() > kLargest) return false;
  sb += bytes;
  return true;
}

// The payload length is read from the raw bytes, so that one of 128 or more is what the device meant.
std::optional<std::string> AsynchronousSocketListener::Parse(std::string_view recvData) {
  const std::optional<Packet_t> header = ByteArrayTool::BytesToStuct(recvData);
  if (!header || recvData.size() < Packet_t::kSize + header->payloadlen) return std::nullopt;
  const std::string payload(recvData.substr(Packet_t::kSize, header->payloadlen));
  CLog::Debug(fmt::format("payloadlen:{}  data.Length={}", header->payloadlen, payload.size()));
  return ToAscii(payload);
}

std::string AsynchronousSocketListener::CreatContent(std::string_view content) {
  const std::string frame = EncodeFrame(content);
  CLog::Debug(
      fmt::format("byteData.Length:{}\n send bytes length:{}", frame.size() - Packet_t::kSize, frame.size()));
  return frame;
}

}  // namespace domovane
