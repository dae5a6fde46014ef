// The receiving end of ESP-TOUCH: recovers a network from nothing but the lengths of datagrams.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace domovane::sim {

struct Credentials {
  std::string ssid;
  std::string password;
  std::string phoneAddress = {};
};

class LengthDecoder {
 public:
  // Answers once the message is whole and its checksums hold, and then waits for the next guide code.
  std::optional<Credentials> Hear(int length);

 private:
  void ReadByte();
  std::optional<Credentials> Assemble() const;

  std::array<int, 4> _latest{};
  std::optional<int> _overhead;  // what is added to each value, once a guide code has shown it
  std::map<int, unsigned char> _bytes;
};

}  // namespace domovane::sim
