// A DuerOS speaker in pairing mode, as the phone's shell sees it: found over Bluetooth LE and told the
// network there, or reporting its id while the phone is on its own network; and the server's binding of a
// speaker that was put on a network again to its new identity.

#include "base/text.h"
#include "sim/devices/devices.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/phone.h"
#include "sim/phone/wifi.h"
#include "sim/refusal.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr double kDiscoveryTime = 1;
constexpr double kConfigTime = 3;

using Flaw = PairingMode::Flaw;

class DuerSpeaker {
 public:
  explicit DuerSpeaker(Simulator& sim) : _sim(sim), _pairing(sim.Get<PairingMode>()) {}

  // Reports itself twice, as the shell passes on every advertisement it hears.
  void Discover() {
    if (!_pairing.CanBe(PairingMode::Kind::Speaker) || _pairing.flaw == Flaw::Deaf) return;
    if (_mac.empty()) _mac = _pairing.NewMac();
    const std::string record = json::Write(JsonObject{{"bleDeviceName", "小度智能音箱-" + _mac.substr(8)},
                                                      {"mac", _mac},
                                                      {"version", 2},
                                                      {"bluetoothDevice", JsonObject{{"mAddress", _mac}}}});
    _sim.After(kDiscoveryTime, [record, garbled = _pairing.flaw == Flaw::Garbage] {
      if (garbled) shell::SendMessage("DuerBleDevice", "{\"bleDeviceName\":");
      shell::SendMessage("DuerBleDevice", record);
      shell::SendMessage("DuerBleDevice", record);
    });
  }

  void Configure(const std::string& ssid, const std::string& password) {
    if (_pairing.flaw == Flaw::Mute) return;
    const bool joins = _pairing.Join({ssid, password});
    _sim.After(kConfigTime, [this, joins] {
      if (!joins) return shell::SendMessage("DuerConfigFail", "配网超时");
      shell::SendMessage("DuerConfigSuc", json::Write(JsonObject{{"accessToken", "duer-token-" + Identity()},
                                                                 {"clientId", "duer-client"},
                                                                 {"deviceId", Identity()}}));
    });
  }

  // What the shell reports from the speaker's own network: its id, or what a command gives.
  void Report(const std::string& said) {
    shell::SendMessage("OnBaiduDeviceInfo",
                       said.empty() ? json::Write(JsonObject{{"deviceid", Identity()}}) : said);
  }

 private:
  std::string Identity() {
    if (_mac.empty()) _mac = _pairing.NewMac();
    return "duer" + text::ToLower(_mac);
  }

  Simulator& _sim;
  PairingMode& _pairing;
  std::string _mac;
};

// The key names the device with a blank at its end, as the app sends it.
void Rejoin(Call& call) {
  const std::string id = call.Text("deviceId ");
  JsonObject* device = call.homes().FindDevice(id);
  if (!device) throw Refusal{kNotFound, "设备不存在"};
  (*device)["serialno"] = call.Required("serialno");
  for (const Operation& operation : ReadOperations(json::Array(call.body, "props")))
    Apply(operation, *device);
  call.Reply(JsonObject{{"deviceId", id}, {"deviceKey", json::Text(*device, "deviceKey")}});
}

}  // namespace

void InstallDuerSpeaker(Simulator& sim) {
  DuerSpeaker& speaker = sim.Get<DuerSpeaker>();
  Phone& phone = sim.Get<Phone>();
  phone.On("startBLEDiscovery", [&](const ShellCall&) { speaker.Discover(); });
  phone.On("startDuerConfig", [&](const ShellCall& call) { speaker.Configure(call.Text(1), call.Text(2)); });
  sim.cloud().OnTreeEdit("main.deviceHandler.rejoinNetwork", Rejoin);
  sim.commands().AddAction("duer report", "[JSON]",
                           "the shell reports the DuerOS speaker whose network the phone is on",
                           [&speaker](const Words& words) { speaker.Report(words.empty() ? "" : words[0]); });
}

}  // namespace domovane::sim
