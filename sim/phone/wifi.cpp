/*
 * Simulates the phone's Wi-Fi around one shared state: the home network, the network joined now,
 * and whether location is on. The app's calls and the terminal's commands both work on it, and
 * both change networks through Join, which also tells the app. Answers read the state when asked,
 * so a change shows at the next call. The phone's addresses come from a loopback block derived
 * from the cloud's port, and reach the app through its settings.
 */
#include "sim/phone/wifi.h"

#include <fmt/core.h>

#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// As Android gives it.
std::string ReportedName(const Wifi& wifi) {
  // The name comes in double quotes, the placeholder without them, so a caller has to strip the
  // quotes before comparing.
  return wifi.current().empty() || !wifi.locationEnabled ? "<unknown ssid>" : '"' + wifi.current() + '"';
}

void ServeCalls(Phone& phone, Wifi& wifi) {
  // Makes an answerer that gives a fixed text while a network is joined and an empty one
  // otherwise. It copies the text, since the parameter is gone by the time the app calls.
  const auto whileJoined = [&wifi](const std::string& text) {
    return [&wifi, text](const ShellCall&) { return wifi.current().empty() ? std::string() : text; };
  };
  phone.Answer("getCurrentWifiSSID", [&wifi](const ShellCall&) { return ReportedName(wifi); });
  phone.Answer("getBSSID", whileJoined(Wifi::kBssid));
  phone.Answer("getIPAddress", whileJoined(wifi.Address(Wifi::kPhone)));
  phone.Answer("isWifiConnected", [&wifi](const ShellCall&) { return !wifi.current().empty(); });
  phone.Answer("getWifiFrequency", [&wifi](const ShellCall&) { return wifi.home.frequency; });
  phone.Answer("isLocationEnabled", [&wifi](const ShellCall&) { return wifi.locationEnabled; });
  phone.Answer("connectWifi", [&wifi](const ShellCall& call) {
    wifi.Join(call.Text(0));
    return true;
  });

  // There are no settings pages to show, so the phone does what the user was sent there for.
  phone.On("jumpToAppSetting", [&wifi](const ShellCall&) { wifi.locationEnabled = true; });
  phone.On("jumpToWifiSetting", [&wifi](const ShellCall&) {
    // Switches between two networks: from home to the device's access point, and from anywhere
    // else, or from none, back home.
    wifi.Join(wifi.current() == wifi.home.ssid ? Wifi::kDeviceAccessPoint : wifi.home.ssid);
  });
}

void AddCommands(Commands& commands, Wifi& wifi) {
  commands.AddAction("phone home-wifi", "SSID [PASSWORD] [MHZ]", "replaces the home network and joins it",
                     [&wifi](const Words& words) {
                       // What the command leaves out falls back to the defaults, not to the
                       // previous home's values; no password makes the network open.
                       Wifi::Network home{.ssid = words[0], .password = words.size() > 1 ? words[1] : ""};
                       if (words.size() > 2)
                         home.frequency = static_cast<int>(NumberArgument(words[2], 2400, 7125));
                       // Stored before joining, so that the new home is already in place when the
                       // app hears of the connection.
                       wifi.home = home;
                       wifi.Join(home.ssid);
                     });
  commands.AddAction("phone wifi", "[SSID]", "joins a network, or leaves the Wi-Fi",
                     [&wifi](const Words& words) { wifi.Join(words.empty() ? "" : words[0]); });
  commands.AddAction("phone location", "on|off", "while off, the network's name is hidden",
                     [&wifi](const Words& words) {
                       if (words[0] != "on" && words[0] != "off") throw Refusal{kBadRequest, "say on or off"};
                       wifi.locationEnabled = words[0] == "on";
                     });
}

}  // namespace

// The cloud's port is this simulator's alone, and so is a block named after it.
Wifi::Wifi(Simulator& sim)
    : _block(fmt::format("127.{}.{}.", sim.cloud().socketPort() / 256, sim.cloud().socketPort() % 256)) {}

// An empty name leaves the Wi-Fi. The state changes before the messages go out, so an app that
// asks in reply gets the new network. Joining the same network again repeats both messages.
void Wifi::Join(const std::string& ssid) {
  _current = ssid;
  if (ssid.empty()) return shell::SendMessage("KOnWifiDisconnected");
  shell::SendMessage("KOnWifiConnected", ssid);
  shell::SendMessage("OnNetWorkChange", json::Write(JsonObject{{"wifichange", ssid}}));
}

// An open home network takes any password; a name other than the home network's is refused
// whatever the password.
bool Wifi::Admits(const std::string& ssid, const std::string& password) const {
  return ssid == home.ssid && (home.password.empty() || password == home.password);
}

void InstallPhoneWifi(Simulator& sim) {
  Wifi& wifi = sim.Get<Wifi>();
  Phone& phone = sim.Get<Phone>();
  // With port 8080 the block is "127.31.144.", as 8080 = 31 * 256 + 144, so simulators on
  // different ports don't share addresses.
  phone.settings()["LAN_LISTEN_ADDR"] = wifi.Address(Wifi::kPhone);
  phone.settings()["LAN_BROADCAST_ADDR"] = wifi.Address(Wifi::kBroadcast);
  phone.settings()["SMART_CONFIG_ADDR"] = wifi.Address(Wifi::kMulticast);
  ServeCalls(phone, wifi);
  AddCommands(sim.commands(), wifi);
}

}  // namespace domovane::sim
