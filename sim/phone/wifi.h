// The phone's Wi-Fi, and the home network that it shares with the simulated hardware.
#pragma once

#include <string>

namespace domovane::sim {

class Simulator;

class Wifi {
 public:
  static constexpr char kBssid[] = "a4:56:02:1c:7e:90";
  static constexpr char kDeviceAccessPoint[] = "unceizvf";

  // The last parts of addresses on the home network.
  static constexpr int kPhone = 2;
  static constexpr int kDevice = 20;
  static constexpr int kMulticast = 254;
  static constexpr int kBroadcast = 255;

  struct Network {
    std::string ssid = "Home-2.4G";
    std::string password = {};  // empty: any will do
    int frequency = 2437;
  };

  explicit Wifi(Simulator& sim);

  // The home network is a block of 127.0.0.0/8 that no other simulator uses, so that its hardware can keep
  // the usual ports.
  std::string Address(int host) const { return _block + std::to_string(host); }

  Network home;
  // Without it Android hides the network's name.
  bool locationEnabled = true;

  // The network that the phone is on; empty when it is on none.
  const std::string& current() const { return _current; }
  void Join(const std::string& ssid);

  // Whether a device that was told this gets onto the home network.
  bool Admits(const std::string& ssid, const std::string& password) const;

 private:
  std::string _block;
  std::string _current = home.ssid;
};

}  // namespace domovane::sim
