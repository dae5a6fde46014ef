// The phone's Wi-Fi: which network it is on, its address there, and joining another.
#pragma once

#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "platform/shell/shell.h"

namespace domovane {

struct WifiReturn {
  bool sucess = false;
};

class WifiManager : public Owner, public Singleton<WifiManager> {
 public:
  static constexpr int TYPE_FREE = 1;
  static constexpr int TYPE_WEP = 2;
  static constexpr int TYPE_WAP = 3;

  // Without quotes. Empty off Android; see IsReadable().
  std::string GetCurrentWifiSSID() const;
  std::string GetCurrentWifiBSSID() const;
  int GetNetworkId() const;
  // The phone's IPv4 address in dotted form, or nothing.
  std::string GetLocalInetAddress() const;

  // Android hides the network's name from an app that may not know the phone's location.
  static bool IsReadable(const std::string& ssid);

  void OpenWifi();
  void CloseWifi();
  void startScaner();
  std::string getWifiList() const;
  bool ConnectWifi(const std::string& ssid, const std::string& password, int type);
  bool EnableNetwork(int id);
  bool RemoveNetwork(int id);

  // Joins a network, and calls `done` once the phone is on it or has had 14 s to get there.
  void connectWIFI(const std::string& ssid, const std::string& pwd, bool needServer,
                   Callback<const WifiReturn&> done);

  // How a join with `needServer` reaches the server again.
  Callback<> reconnectServer;

 private:
  struct Join {
    std::string ssid;
    bool needServer = false;
    Callback<const WifiReturn&> done;
    int polls = 0;
  };

  void PollLater(const Join& join);
  void Poll(Join join);

  shell::Object _wifiAndroid{shell::kWifi};
};

}  // namespace domovane
