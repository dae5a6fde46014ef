// Small pieces beside the local-network links that no set-up uses: hexadecimal conversions, a pair of
// numbers, and the reading of a frame that a device sends to the phone's port ending in "<EOF>".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lan/frame.h"

namespace domovane {

struct CodeConvert {
  // Each character's low byte as two upper-case digits: "abc" gives "616263". Text is read as UTF-8, so a
  // character beyond ASCII gives the low byte of its code.
  static std::string stringToHex(std::string_view str);
  // Each pair of hexadecimal digits as one character of that code, 0 to 255, in UTF-8; an odd last digit is
  // ignored. Nothing when a pair is not hexadecimal.
  static std::optional<std::string> HexToChar(std::string_view str);
  // The same as bytes.
  static std::optional<std::vector<std::uint8_t>> HexToByte(std::string_view str);
};

struct BitString {
  int len = 0;
  int val = 0;
};

// What a connection to the listener has sent so far: its raw bytes, held to the largest frame that can come
// with its end mark.
struct StateObject {
  static constexpr std::size_t BufferSize = 256;  // One read.
  static constexpr char kEnd[] = "<EOF>";
  static constexpr std::size_t kLargest = Packet_t::kSize + 0xFFFF + sizeof kEnd - 1;

  // False once the bytes pass the largest frame: the connection has nothing more worth reading.
  bool Add(std::string_view bytes);
  // Whether the end mark has come.
  bool complete() const { return sb.find(kEnd) != std::string::npos; }

  std::string sb;  // Bytes, never re-encoded.
};

struct AsynchronousSocketListener {
  // The payload of the frame at the start of `recvData`, as ASCII text; nothing while it is short. Only its
  // lengths reach the log.
  static std::optional<std::string> Parse(std::string_view recvData);
  // A frame of `content` as the phone sends one.
  static std::string CreatContent(std::string_view content);
};

}  // namespace domovane
