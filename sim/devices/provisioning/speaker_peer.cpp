// A speaker in pairing mode. It hears the shell's smart-link, calls the phone with its MAC address, and takes
// the hand-over.

#include <fmt/core.h>

#include "base/text.h"
#include "platform/engine/timers.h"
#include "platform/io/tcp.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kPhonePort = 5566;
constexpr double kCallInterval = 3;

std::string Dotted(unsigned address) {
  return fmt::format("{}.{}.{}.{}", address & 255, address >> 8 & 255, address >> 16 & 255, address >> 24);
}

class SpeakerPeer : public Owner {
 public:
  explicit SpeakerPeer(Simulator& sim) : _sim(sim), _pairing(sim.Get<PairingMode>()) {}

  void Hear(const Credentials& heard) {
    if (!_pairing.CanBe(PairingMode::Kind::Speaker) || !_pairing.Join(heard)) return;
    _mac = ChooseMac();
    Timers::o().Add(kCallInterval, 0, Bind(&SpeakerPeer::CallPhone, heard.phoneAddress));
  }

  void StopCalling() { Timers::o().Remove(Bind(&SpeakerPeer::CallPhone, std::string())); }

 private:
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
                                                                .onData = Bind(&SpeakerPeer::Receive)});
  }

  void Introduce() {
    if (_pairing.flaw == PairingMode::Flaw::HangUp) return _phone.reset();
    StopCalling();
    if (_pairing.flaw != PairingMode::Flaw::Mute) _phone->Send(_mac);
  }

  void Receive(const std::string& bytes) {
    const std::optional<Json> told = json::Parse(_received += bytes);
    if (!told) return;
    _pairing.handOver = json::Object(*told);
    _pairing.ConnectDevice(json::Text(*told, "serialno"), json::Text(*told, "password"));
  }

  Simulator& _sim;
  PairingMode& _pairing;
  std::unique_ptr<io::TcpSocket> _phone;
  std::string _mac;
  std::string _received;
};

}  // namespace

void InstallSpeakerPeer(Simulator& sim) {
  Phone& phone = sim.Get<Phone>();
  SpeakerPeer& speaker = sim.Get<SpeakerPeer>();
  phone.On("startSmartLink", [&](const ShellCall& call) {
    speaker.Hear({call.Text(0), call.Text(1), Dotted(call.Int(2))});
  });
  phone.On("endSmartlink", [&](const ShellCall&) { speaker.StopCalling(); });
}

}  // namespace domovane::sim
