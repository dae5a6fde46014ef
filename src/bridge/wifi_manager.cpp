/*
 * Puts Wi-Fi questions and orders to the shell, and builds a timed join on top of them.
 * connectWIFI asks for the network, then PollLater and Poll take turns, carrying the state in a
 * Join, until the phone reports the wanted name or the polls run out.
 */
#include "bridge/wifi_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "debug/model/debug_data.h"
#include "platform/engine/timers.h"
#include "platform/io/interfaces.h"

namespace domovane {
namespace {

constexpr double kPollInterval = 1;
constexpr int kMostPolls = 12;
constexpr double kSettleTime = 2;

}  // namespace

std::string WifiManager::GetCurrentWifiSSID() const {
  // The quotes must go, because Poll compares this name with the plain one its caller gave.
  return text::ReplaceAll(_wifiAndroid.Ask("getCurrentWifiSSID", std::string()), "\"", "");
}

std::string WifiManager::GetCurrentWifiBSSID() const {
  return _wifiAndroid.Ask("getBSSID", std::string());
}

int WifiManager::GetNetworkId() const {
  return _wifiAndroid.Ask("getNetworkId", 0);
}

std::string WifiManager::GetLocalInetAddress() const {
  // A desktop has its own network interfaces to read, so the shell is not asked there.
  const std::string address = shell::CurrentPlatform() == shell::Platform::Desktop
                                  ? io::LastLocalIpv4Address()
                                  : _wifiAndroid.Ask("getIPAddress", std::string());
  DebugData::AddNetworkLog("GetLocalIP", address);
  return address;
}

bool WifiManager::IsReadable(const std::string& ssid) {
  return !ssid.empty() && !text::Contains(ssid, "unknown ssid");
}

void WifiManager::OpenWifi() {
  _wifiAndroid.Call("openWifi");
}

void WifiManager::CloseWifi() {
  _wifiAndroid.Call("closeWifi");
}

void WifiManager::startScaner() {
  _wifiAndroid.Call("startScan");
}

std::string WifiManager::getWifiList() const {
  return _wifiAndroid.Ask("getWifiListJson", std::string());
}

bool WifiManager::ConnectWifi(const std::string& ssid, const std::string& password, int type) {
  return _wifiAndroid.Ask("connectWifi", false, {ssid, password, type});
}

bool WifiManager::EnableNetwork(int id) {
  return _wifiAndroid.Ask("enableNetwork", false, {id});
}

bool WifiManager::RemoveNetwork(int id) {
  return _wifiAndroid.Ask("removeNetwork", false, {id});
}

void WifiManager::connectWIFI(const std::string& ssid, const std::string& pwd, bool needServer,
                              Callback<const WifiReturn&> done) {
  // The answer is not used: whether the join worked is judged only by the name that Poll reads
  // later.
  ConnectWifi(ssid, pwd, TYPE_WAP);
  CLog::Debug("connectWIFI " + ssid);
  PollLater({ssid, needServer, std::move(done)});
}

void WifiManager::PollLater(const Join& join) {
  Timers::o().Add(kPollInterval, 1, Bind([this, join] { Poll(join); }));
}

void WifiManager::Poll(Join join) {
  const WifiReturn result{.sucess = GetCurrentWifiSSID() == join.ssid};
  // polls grows only on a miss. The twelfth miss makes it 12, which is not below kMostPolls, so
  // failure is reported after 12 s of polling and 2 s of settling. A match on the third poll
  // reports after 5 s.
  if (!result.sucess && ++join.polls < kMostPolls) return PollLater(join);
  Timers::o().Add(kSettleTime, 1, Bind([this, join, result] {
                    // The server is reached for before done runs, and only after a successful
                    // join.
                    if (result.sucess && join.needServer) reconnectServer();
                    join.done(result);
                  }));
}

}  // namespace domovane
