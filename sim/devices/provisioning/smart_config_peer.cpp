// A hub or a Wi-Fi device in smart-config mode. It reads the network from datagram lengths, tells the phone
// its address, speaks first when the phone connects, and takes the hand-over.

#include <utility>

#include "base/text.h"
#include "platform/io/udp.h"
#include "sim/cloud/link/peer.h"
#include "sim/devices/provisioning/frames.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/wifi.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

using Flaw = PairingMode::Flaw;

constexpr int kListenPort = 7001;
constexpr int kAnswerPort = 18266;
constexpr int kLinkPort = 3210;

// Hear starts a session by choosing the model and MAC, which Answer and Introduction then share.
// The phone connects, Greet speaks first, and Receive ends with the call to the cloud.
class SmartConfigPeer : public Owner {
 public:
  explicit SmartConfigPeer(Simulator& sim)
      : _pairing(sim.Get<PairingMode>()),
        _address(sim.Get<Wifi>().Address(Wifi::kDevice)),
        _radio({.local = {sim.Get<Wifi>().Address(Wifi::kMulticast), kListenPort}},
               Bind(&SmartConfigPeer::Hear)),
        _listener([this](std::unique_ptr<Peer> phone) { Greet(std::move(phone)); }) {}

 private:
  void Hear(const io::Datagram& datagram) {
    const std::optional<Credentials> heard = _decoder.Hear(static_cast<int>(datagram.bytes.size()));
    if (!heard || _pairing.kind == PairingMode::Kind::Speaker || !_pairing.Join(*heard)) return;
    // Only after a successful Join, because taking the model uses it up; after a wrong password
    // the next attempt can still have it.
    _model = _pairing.TakeModel();
    _mac = _pairing.NewMac();
    _listener.Stop();
    // The port must be open before the answer goes out, as the answer is what gives the phone the
    // address to connect to.
    if (_pairing.flaw != Flaw::Closed) _listener.Listen(_address, kLinkPort);
    _radio.Send({heard->phoneAddress, kAnswerPort}, Answer(*heard));
  }

  std::string Answer(const Credentials& heard) const {
    // The count covers the message's nine fixed bytes too: a 4-letter name and an 8-letter
    // password give 21. Six bytes of MAC and four of address follow.
    std::string answer(1, char(heard.ssid.size() + heard.password.size() + 9));
    for (std::size_t i = 0; i < _mac.size(); i += 2)
      answer += char(std::stoi(_mac.substr(i, 2), nullptr, 16));
    for (const std::string& part : text::Split(_address, ".")) answer += char(std::stoi(part));
    return answer;
  }

  std::string Introduction() const {
    if (_model) return json::Write(JsonObject{{"devicetype", PairingMode::TypeKey(*_model)}, {"mac", _mac}});
    return (_pairing.variant.empty() ? "11" : _pairing.variant) + _mac;
  }

  void Greet(std::unique_ptr<Peer> phone) {
    _phone = std::move(phone);
    // Half a frame left from an earlier connection would otherwise be read as the start of this
    // one.
    _received.clear();
    _phone->OnBytes([this](const std::string& bytes) { Receive(bytes); });
    switch (_pairing.flaw) {
      case Flaw::Mute:
        return;
      case Flaw::HangUp:
        return _phone->Close();
      case Flaw::Garbage:
        return _phone->Write("HTTP/1.1 400 Bad Request\r\n\r\n");
      case Flaw::Oversized:
        // A hub's 14 characters become 314, so the length bytes read 58 and 1.
        return Say(Introduction() + std::string(300, ' '));
      default:
        return Say(Introduction());
    }
  }

  void Say(const std::string& payload) {
    if (_pairing.flaw == Flaw::Split) return _phone->WriteInPieces(Frame(payload));
    _phone->Write(Frame(payload));
  }

  void Receive(const std::string& bytes) {
    // Bytes pile up until the frame is whole, since one may arrive in several pieces. Clearing
    // afterwards also drops whatever followed the first frame.
    const std::optional<std::string> payload = PayloadOf(_received += bytes);
    if (!payload) return;
    _received.clear();
    _pairing.handOver = json::Object(json::Parse(*payload).value_or(Json()));
    if (_pairing.flaw != Flaw::NoAnswer) Say("ok");
    const std::string id = json::Text(_pairing.handOver, "deviceid");
    if (_model) return _pairing.ConnectDevice(id, json::Text(_pairing.handOver, "devicekey"));
    // Taken out as it is read, so it serves a single hand-over and the next hub goes by its own
    // deviceid. A device returns above and leaves it in place.
    const std::string moving = std::exchange(_pairing.movingHub, "");
    _pairing.ConnectHub(moving.empty() ? id : moving);
  }

  PairingMode& _pairing;
  std::string _address;
  LengthDecoder _decoder;
  io::UdpSocket _radio;
  Listener _listener;
  std::unique_ptr<Peer> _phone;
  std::string _received;
  std::optional<std::string> _model;  // none for a hub
  std::string _mac;
};

}  // namespace

// Asking for the peer is enough, as its constructor opens the radio; the link port waits for a
// successful Join.
void InstallSmartConfigPeer(Simulator& sim) {
  sim.Get<SmartConfigPeer>();
}

}  // namespace domovane::sim
