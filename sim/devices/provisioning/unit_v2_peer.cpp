// A V2 unit in pairing mode, and the phone shell's Elian smart-link that tells it the network and the phone's
// address. Once it has joined, it calls the phone's port 5566, announces itself in a frame, reads the reply
// frame that ends in CR LF, and takes the identity in it to the cloud.

#include "base/text.h"
#include "platform/io/tcp.h"
#include "sim/devices/provisioning/frames.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

using Flaw = PairingMode::Flaw;

constexpr char kModel[] = "kvd-q060101";
constexpr int kPhonePort = 5566;
// In seconds.
constexpr double kJoinTime = 5;
constexpr double kLateJoinTime = 40;
constexpr double kCallInterval = 3;
constexpr int kCalls = 10;  // Then it leaves pairing mode.
constexpr double kPieceInterval = 0.2;
constexpr double kCloudTime = 3;

class UnitV2Peer : public Owner {
 public:
  explicit UnitV2Peer(Simulator& sim) : _sim(sim), _pairing(sim.Get<PairingMode>()) {
    Phone& phone = sim.Get<Phone>();
    phone.On("startElianLink",
             [this](const ShellCall& call) { Hear(call.Text(0), call.Text(1), call.Text(2)); });
    // Once it has joined, the unit no longer listens to the shell.
    phone.On("endElianLink", [this](const ShellCall&) {
      if (!_joined) ++_run;
    });
  }

 private:
  void Hear(const std::string& ssid, const std::string& password, const std::string& phoneAddress) {
    const int run = ++_run;
    Hang();
    _joined = false;
    if (!_pairing.CanBe(PairingMode::Kind::Unit) || !_pairing.Join({ssid, password})) return;
    _wifiMac = _pairing.NewMac();
    _sim.After(_pairing.flaw == Flaw::Late ? kLateJoinTime : kJoinTime, [this, run, phoneAddress] {
      if (run != _run) return;
      _joined = true;
      if (_pairing.flaw != Flaw::Closed) Call(run, phoneAddress, kCalls);
    });
  }

  // Calls again while nobody has answered its announcement.
  void Call(int run, const std::string& address, int callsLeft) {
    _received.clear();
    _phone = std::make_unique<io::TcpSocket>(
        io::Endpoint{address, kPhonePort},
        io::TcpSocket::Handlers{.onConnected = Bind(&UnitV2Peer::Introduce),
                                .onData = Bind(&UnitV2Peer::Receive),
                                .onClosed = Bind([this](const std::string&) { _phone.reset(); })});
    _sim.After(kCallInterval, [=, this] {
      if (run == _run && _pairing.handOver.empty() && callsLeft > 1) Call(run, address, callsLeft - 1);
    });
  }

  void Hang() { _phone.reset(); }

  void Introduce() {
    const std::string model = _pairing.variant.empty() ? kModel : _pairing.variant;
    const JsonObject announcement{
        {"appid", model}, {"wifimac", _wifiMac}, {"zigbeemac", "00124b00" + _wifiMac.substr(4)}};
    switch (_pairing.flaw) {
      case Flaw::Mute:
        return;
      case Flaw::HangUp:
        return Hang();
      case Flaw::Garbage:
        return Say("HTTP/1.1 400 Bad Request\r\n\r\n");
      case Flaw::Oversized:
        return Say(Frame(json::Write(announcement) + std::string(2000, ' ')));
      case Flaw::NotJson:
        return Say(Frame("appid=" + model + "&wifimac=" + _wifiMac));
      default:
        return Say(Frame(json::Write(announcement)));
    }
  }

  void Say(const std::string& bytes) {
    if (_pairing.flaw != Flaw::Split) {
      _phone->Send(bytes);
      return;
    }
    for (std::size_t at = 0, piece = 0; at < bytes.size(); at += 7, ++piece) {
      _sim.After(kPieceInterval * piece, [this, part = bytes.substr(at, 7)] {
        if (_phone) _phone->Send(part);
      });
    }
  }

  void Receive(const std::string& bytes) {
    _received += bytes;
    const std::optional<std::string> payload = PayloadOf(_received);
    if (!payload || !_received.ends_with("\r\n")) return;
    _pairing.handOver = json::Object(json::Parse(*payload).value_or(Json()));
    if (_pairing.flaw == Flaw::Offline) return;
    const std::string id = json::Text(_pairing.handOver, "deviceid");
    const std::string key = json::Text(_pairing.handOver, "devicekey");
    _sim.After(kCloudTime, [this, id, key] { ReachCloud(id, key); });
  }

  // The cloud knows the unit by the identity that the server gave it, and says so to the app.
  void ReachCloud(const std::string& id, const std::string& key) {
    JsonObject* unit = FindHardware(_sim.homes(), Level::Unit, id);
    if (!unit || json::Text(*unit, "deviceKey") != key) return;
    _sim.devices().SetOnline(_sim.account(), id, true);
    if (json::Bool(*unit, "isCenterBox")) {
      if (JsonObject* hub = FindHardware(_sim.homes(), Level::Hub, json::Text(*unit, "serialno")))
        _sim.devices().SetOnline(_sim.account(), IdOf(*hub), true);
    }
    _sim.cloud().Push(_sim.account(), "onTerminalRegistered", JsonObject{{"terminalId", id}});
  }

  Simulator& _sim;
  PairingMode& _pairing;
  int _run = 0;
  bool _joined = false;
  std::string _wifiMac;
  std::unique_ptr<io::TcpSocket> _phone;
  std::string _received;
};

}  // namespace

void InstallUnitV2Peer(Simulator& sim) {
  sim.Get<UnitV2Peer>();
}

}  // namespace domovane::sim
