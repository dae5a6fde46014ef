// A speaker in pairing mode, and the ways in which the phone tells it the network: the shell's smart-link,
// whose datagram lengths it reads, the shell's sound wave, the shell's Bluetooth, and the broadcasts of its
// own access point. Whichever told it, it calls the phone with its MAC address and takes the hand-over.

#include <fmt/core.h>

#include "base/text.h"
#include "platform/engine/timers.h"
#include "platform/io/tcp.h"
#include "platform/io/udp.h"
#include "sim/devices/provisioning/access_points.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/phone.h"
#include "sim/phone/wifi.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kSpeakerAccessPoint[] = "jlaqfdsdyprzmqb";  // The app's setting SOUNDBOX_AP_SSID.
constexpr int kPhonePort = 5566;
constexpr int kSmartLinkPort = 7002;  // The shell's own; smart-config hardware listens on another.
constexpr double kCallInterval = 3;
constexpr int kCalls = 40;  // Then it leaves pairing mode.
constexpr double kRoundInterval = 1;
constexpr double kPlayTime = 4;         // One play of the sound wave.
constexpr double kLateJoinTime = 70;    // Past the network screens' wait for its call.
constexpr int kAccessPointPort = 4000;  // Where it hears the home network on its own network.
constexpr int kAddressPort = 4001;      // Where it hears the phone's address on the home network.
constexpr double kLeavingAccessPoint = 3;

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
               Bind(&SpeakerPeer::Hear)),
        _addressRadio({.local = {sim.Get<Wifi>().Address(Wifi::kBroadcast), kAddressPort}},
                      Bind(&SpeakerPeer::HearAddress)) {}

  // It has learnt the network and the phone's address, by whatever way, and calls the phone from the home
  // network. The phone repeats itself while the speaker is already calling it or on the line to it.
  void Told(const Credentials& heard) {
    if (_phone || Timers::o().Exists(Bind(&SpeakerPeer::CallPhone, std::string()))) return;
    if (!_pairing.CanBe(PairingMode::Kind::Speaker) || !_pairing.Join(heard)) return;
    _mac = ChooseMac();
    const double first = _pairing.flaw == PairingMode::Flaw::Late ? kLateJoinTime : kCallInterval;
    _sim.After(first - kCallInterval, [this, address = heard.phoneAddress] {
      Timers::o().Add(kCallInterval, kCalls, Bind(&SpeakerPeer::CallPhone, address));
    });
  }

  // On its own network it only learns the home network, and answers; the phone's address comes later.
  void HearOnAccessPoint(const io::Datagram& datagram, io::UdpSocket& radio) {
    const Json told = json::Parse(datagram.bytes).value_or(Json());
    if (json::Int(told, "type") != 1 || !_pairing.CanBe(PairingMode::Kind::Speaker)) return;
    if (_pairing.flaw == PairingMode::Flaw::Deaf) return;
    _network = Credentials{json::Text(told, "ssid"), json::Text(told, "password")};
    _pairing.heard = _network;
    radio.Send({datagram.sender.host, kAccessPointPort}, R"({"wifikey":"ok"})");
    if (_pairing.playsAlong) LeaveAccessPoint();
  }

 private:
  void Hear(const io::Datagram& datagram) {
    const std::optional<Credentials> heard = _decoder.Hear(static_cast<int>(datagram.bytes.size()));
    if (heard) Told(*heard);
  }

  // Back on the home network, the phone broadcasts its address beside the network once more.
  void HearAddress(const io::Datagram& datagram) {
    const Json told = json::Parse(datagram.bytes).value_or(Json());
    if (!_network || json::Int(told, "type") != 2 || json::Text(told, "sender_ip").empty()) return;
    Told({_network->ssid, _network->password, json::Text(told, "sender_ip")});
  }

  void StopCalling() { Timers::o().Remove(Bind(&SpeakerPeer::CallPhone, std::string())); }

  // Its own network goes as it joins the home's, and a phone that was on it falls back to the home's.
  void LeaveAccessPoint() {
    _sim.After(kLeavingAccessPoint, [this] {
      Wifi& wifi = _sim.Get<Wifi>();
      if (wifi.current() == kSpeakerAccessPoint) wifi.Join(wifi.home.ssid);
    });
  }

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
    if (_pairing.flaw == PairingMode::Flaw::Garbage) {
      _phone->Send(_mac + "\r\n\x01\xfe");
      return;
    }
    if (_pairing.flaw == PairingMode::Flaw::LineEnd) {
      _phone->Send(_mac + "\n");
      return;
    }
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
  io::UdpSocket _addressRadio;
  std::optional<Credentials> _network;  // Heard on its own network.
  LengthDecoder _decoder;
  std::unique_ptr<io::TcpSocket> _phone;
  std::string _mac;
  std::string _received;
};

// The shell plays the sound wave for a while and says when it has; the speaker hears a whole play. It reads
// the name up to the first "#" and the address after the last.
class SoundWave : public Owner {
 public:
  explicit SoundWave(Simulator& sim) : _speaker(sim.Get<SpeakerPeer>()) {}

  void Play(const std::string& text) {
    Stop();
    Timers::o().Add(kPlayTime, 1, Bind(&SoundWave::Played, text));
  }

  void Stop() { Timers::o().Remove(Bind(&SoundWave::Played, std::string())); }

 private:
  void Played(const std::string& text) {
    const std::size_t first = text.find('#');
    const std::size_t last = text.rfind('#');
    if (first != std::string::npos && last != first)
      _speaker.Told({text.substr(0, first), text.substr(first + 1, last - first - 1), text.substr(last + 1)});
    shell::SendMessage("OnVoiceRecoderEnd");
  }

  SpeakerPeer& _speaker;
};

// The phone's own Bluetooth scan hears the speaker in pairing mode and a neighbour's headphones, each more
// than once, and a device that gives no address; a deaf speaker is not heard.
class BluetoothScan : public Owner {
 public:
  explicit BluetoothScan(Simulator& sim) : _pairing(sim.Get<PairingMode>()) {}

  static constexpr char kSpeaker[] = "小维音箱@4C:A1:61:00:2B:07";

  void Start() {
    Stop();
    std::vector<std::string> heard = {"@", "邻居的耳机@F0:5C:77:1A:90:3E"};
    if (_pairing.CanBe(PairingMode::Kind::Speaker) && _pairing.flaw != PairingMode::Flaw::Deaf) {
      heard.insert(heard.begin(), kSpeaker);
      heard.push_back(std::string(kSpeaker) + "@paired");
    }
    _heard = std::move(heard);
    Timers::o().Add(1, static_cast<int>(_heard.size()), Bind(&BluetoothScan::HearNext));
  }

  void Stop() {
    Timers::o().Remove(Bind(&BluetoothScan::HearNext));
    _heard.clear();
  }

 private:
  // One a second, in order.
  void HearNext() {
    if (_heard.empty()) return;
    shell::SendMessage("ScanedBlueDevice", _heard.front());
    _heard.erase(_heard.begin());
  }

  std::vector<std::string> _heard;

  PairingMode& _pairing;
};

}  // namespace

void InstallSpeakerPeer(Simulator& sim) {
  SpeakerPeer& speaker = sim.Get<SpeakerPeer>();
  Phone& phone = sim.Get<Phone>();
  SmartLinkRadio& radio = sim.Get<SmartLinkRadio>();
  SoundWave& wave = sim.Get<SoundWave>();
  phone.On("startSmartLink", [&](const ShellCall& call) {
    radio.Start({call.Text(0), call.Text(1), Dotted(call.Int(2))});
  });
  phone.On("endSmartlink", [&](const ShellCall&) { radio.Stop(); });
  BluetoothScan& scan = sim.Get<BluetoothScan>();
  phone.On("startBluetoothScan", [&](const ShellCall&) { scan.Start(); });
  phone.On("cancleBluetoothScan", [&](const ShellCall&) { scan.Stop(); });
  phone.On("startVoiceRecoder", [&](const ShellCall& call) { wave.Play(call.Text(0)); });
  phone.On("stopVoiceRecoder", [&](const ShellCall&) { wave.Stop(); });
  // The speaker that was picked in the phone's Bluetooth list is the one in pairing mode.
  phone.On("sendContentByBluetooth", [&](const ShellCall& call) {
    const Json told = json::Parse(call.Text(1)).value_or(Json());
    speaker.Told({json::Text(told, "ssid"), json::Text(told, "password"), json::Text(told, "sender_ip")});
  });
  sim.Get<AccessPoints>().Open(kSpeakerAccessPoint, [&](const io::Datagram& datagram, io::UdpSocket& radio) {
    speaker.HearOnAccessPoint(datagram, radio);
  });
}

}  // namespace domovane::sim
