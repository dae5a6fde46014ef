// The length code of ESP-TOUCH, which the phone's shell also uses for its smart-link. The receiving end
// recovers a network from nothing but the lengths of datagrams.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace domovane::sim {

struct Credentials {
  std::string ssid;
  std::string password;
  std::string phoneAddress = {};
};

// What a sender radiates for one round: the guide code, then three lengths for each byte of the message.
// The hardware that hears this does not check which access point the network has, so no BSSID is given.
std::vector<int> LengthCode(const Credentials& told);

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
