// ESP-TOUCH, which tells a network to a device that has not joined it. All that such a device can see of the
// phone's encrypted traffic is the length of each datagram, so the lengths are the message.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace domovane::esp_touch {

struct Network {
  std::string ssid;
  std::string bssid;  // Six hexadecimal pairs, joined by colons.
  std::string password;
  std::string phoneAddress;  // Dotted IPv4.
};

struct Answer {
  std::string mac;  // 12 upper-case digits.
  std::string address;
};

// Reflected, with the polynomial 0x8C, from 0.
std::uint8_t Crc8(std::string_view bytes);

// The lengths to send, in groups that each go to one address.
class Code {
 public:
  // Nothing when an address is malformed, or name and password are too long to be numbered.
  static std::optional<Code> For(const Network& network);

  // Four falling lengths, from which the device learns how much the network adds to each.
  static std::span<const int> Guide();
  // The three lengths of the next data byte; after the last comes the first again.
  std::span<const int> NextData();

  // Nothing unless the datagram is a device's answer to this code.
  std::optional<Answer> ReadAnswer(std::string_view datagram) const;

 private:
  std::vector<int> _data;
  std::size_t _next = 0;
  char _checkByte = 0;
};

}  // namespace domovane::esp_touch
