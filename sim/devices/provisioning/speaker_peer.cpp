// A speaker in pairing mode, and the phone shell's smart-link that tells it the network. The speaker reads
// the network from datagram lengths, calls the phone with its MAC address, and takes the hand-over.

#include <fmt/core.h>

#include "base/text.h"
#include "platform/engine/timers.h"
#include "platform/io/tcp.h"
#include "platform/io/udp.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/phone.h"
#include "sim/phone/wifi.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kPhonePort = 5566;
constexpr int kSmartLinkPort = 7002;  // The shell's own; smart-config hardware listens on another.
constexpr double kCallInterval = 3;
constexpr int kCalls = 40;  // Then it leaves pairing mode.
constexpr double kRoundInterval = 1;

std::string Dotted(unsigned address) {
  return fmt::format("{}.{}.{}.{}", address & 255, address >> 8 & 255, address >> 16 & 255, address >> 24);
}

// The shell radiates the network, and the phone's address, in rounds until it is stopped. It can only while
// the phone is on a network.
class SmartLinkRadio : public Owner {
 public:
  explicit SmartLinkRadio(Simulator& sim) : _wifi(sim.Get<Wifi>()) {}

  void Start(const Credentials& told) {
    _lengths = LengthCode(told);
    Timers::o().Add(kRoundInterval, 0, Bind(&SmartLinkRadio::Round));
    Round();
  }

  void Stop() { Timers::o().Remove(Bind(&SmartLinkRadio::Round)); }

 private:
  void Round() {
    if (_wifi.current().empty()) return;
    for (const int length : _lengths)
      _socket.Send({_wifi.Address(Wifi::kMulticast), kSmartLinkPort}, std::string(length, '1'));
  }

  Wifi& _wifi;
  io::UdpSocket _socket{{.local = {_wifi.Address(Wifi::kPhone)}}};
  std::vector<int> _lengths;
};

class SpeakerPeer : public Owner {
 public:
  explicit SpeakerPeer(Simulator& sim)
      : _sim(sim),
        _pairing(sim.Get<PairingMode>()),
        _radio({.local = {sim.Get<Wifi>().Address(Wifi::kMulticast), kSmartLinkPort}},
               Bind(&SpeakerPeer::Hear)) {}

 private:
  void Hear(const io::Datagram& datagram) {
    const std::optional<Credentials> heard = _decoder.Hear(static_cast<int>(datagram.bytes.size()));
    // The shell repeats itself while the speaker is already calling the phone or on the line to it.
    if (!heard || _phone || Timers::o().Exists(Bind(&SpeakerPeer::CallPhone, std::string()))) return;
    if (!_pairing.CanBe(PairingMode::Kind::Speaker) || !_pairing.Join(*heard)) return;
    _mac = ChooseMac();
    Timers::o().Add(kCallInterval, kCalls, Bind(&SpeakerPeer::CallPhone, heard->phoneAddress));
  }

  void StopCalling() { Timers::o().Remove(Bind(&SpeakerPeer::CallPhone, std::string())); }

  // A speaker that has lost its network is the likeliest to be in pairing mode.
  std::string ChooseMac() {
    std::string mac = _pairing.variant;
    _sim.homes().ForEach(Level::Device, [&](const Place& place) {
      const JsonObject& device = *place.record;
      const bool isLost = json::Text(device, "e_type") == "soundBox" && !json::Bool(device, "isOnline");
      if (mac.empty() && isLost) mac = json::Text(device, "serialno");
    });
    return mac.empty() ? text::ToLower(_pairing.NewMac()) : mac;
  }

  void CallPhone(const std::string& address) {
    _received.clear();
    _phone =
        std::make_unique<io::TcpSocket>(io::Endpoint{address, kPhonePort},
                                        io::TcpSocket::Handlers{.onConnected = Bind(&SpeakerPeer::Introduce),
                                                                .onData = Bind(&SpeakerPeer::Receive),
                                                                .onClosed = Bind(&SpeakerPeer::HungUp)});
  }

  void Introduce() {
    if (_pairing.flaw == PairingMode::Flaw::HangUp) return _phone.reset();
    StopCalling();
    if (_pairing.flaw != PairingMode::Flaw::Mute) _phone->Send(_mac);
  }

  void HungUp(const std::string&) { _phone.reset(); }

  void Receive(const std::string& bytes) {
    const std::optional<Json> told = json::Parse(_received += bytes);
    if (!told) return;
    _pairing.handOver = json::Object(*told);
    _pairing.ConnectDevice(json::Text(*told, "serialno"), json::Text(*told, "password"));
  }

  Simulator& _sim;
  PairingMode& _pairing;
  io::UdpSocket _radio;
  LengthDecoder _decoder;
  std::unique_ptr<io::TcpSocket> _phone;
  std::string _mac;
  std::string _received;
};

}  // namespace

void InstallSpeakerPeer(Simulator& sim) {
  sim.Get<SpeakerPeer>();
  Phone& phone = sim.Get<Phone>();
  SmartLinkRadio& radio = sim.Get<SmartLinkRadio>();
  phone.On("startSmartLink", [&](const ShellCall& call) {
    radio.Start({call.Text(0), call.Text(1), Dotted(call.Int(2))});
  });
  phone.On("endSmartlink", [&](const ShellCall&) { radio.Stop(); });
}

}  // namespace domovane::sim
