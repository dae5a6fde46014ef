// A Wi-Fi device that has opened a network of its own. While the phone is on it, the device takes the home
// network and its identity from the phone's broadcast, and answers with its type.

#include "platform/io/udp.h"
#include "sim/devices/provisioning/access_points.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/wifi.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kPort = 4000;
constexpr double kReportInterval = 5;
constexpr int kReports = 24;

class AccessPointPeer : public Owner {
 public:
  explicit AccessPointPeer(Simulator& sim)
      : _sim(sim),
        _pairing(sim.Get<PairingMode>()),
        _wifi(sim.Get<Wifi>()),
        _radio({.local = {_wifi.Address(Wifi::kBroadcast), kPort}}, Bind(&AccessPointPeer::Hear)) {}

 private:
  void Hear(const io::Datagram& datagram) {
    if (_sim.Get<AccessPoints>().Hear(_wifi.current(), datagram, _radio)) return;
    if (_wifi.current() != Wifi::kDeviceAccessPoint || !_pairing.CanBe(PairingMode::Kind::Device)) return;
    const Json told = json::Parse(datagram.bytes).value_or(Json());
    const std::string id = json::Text(told, "deviceid");
    if (id.empty() || _pairing.flaw == PairingMode::Flaw::Deaf) return;
    _pairing.handOver = json::Object(told);
    if (_pairing.flaw != PairingMode::Flaw::NoAnswer) Answer(datagram.sender.host, id);
    if (!_pairing.Join({json::Text(told, "ssid"), json::Text(told, "password")})) return;
    _pairing.ConnectDevice(id, json::Text(told, "devicekey"));
    if (_pairing.flaw != PairingMode::Flaw::Offline) Report(id, kReports);
  }

  void Answer(const std::string& phone, const std::string& id) {
    const std::string type = PairingMode::TypeKey(_pairing.TakeModel().value_or("all"));
    _radio.Send({phone, kPort},
                json::Write(JsonObject{{"deviceid", id}, {"devicetype", type}, {"mac", _pairing.NewMac()}}));
  }

  // The app is away from the cloud when a known device comes online, and learns of it from a later report.
  void Report(const std::string& id, int reportsLeft) {
    _sim.After(kReportInterval, [=, this] {
      _sim.cloud().PushDevices(_sim.account(), {id});
      if (reportsLeft > 1) Report(id, reportsLeft - 1);
    });
  }

  Simulator& _sim;
  PairingMode& _pairing;
  Wifi& _wifi;
  io::UdpSocket _radio;
};

}  // namespace

void InstallAccessPointPeer(Simulator& sim) {
  sim.Get<AccessPointPeer>();
}

}  // namespace domovane::sim
