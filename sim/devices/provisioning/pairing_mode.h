// The piece of hardware that the user has put into pairing mode: what it is, what is wrong with it, and what
// it has been told. The files beside this one are its radios.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "sim/cloud/homes.h"
#include "sim/devices/provisioning/length_decoder.h"

namespace domovane::sim {

class Simulator;

class PairingMode {
 public:
  enum class Kind {
    Fitting,  // whatever the app is looking for
    Hub,
    Device,
    Speaker,
    Unit,
  };

  enum class Flaw {
    None,
    Deaf,       // never joins the network
    Closed,     // joins, but refuses connections
    Mute,       // takes the connection and says nothing
    HangUp,     // takes the connection and closes it
    Garbage,    // sends bytes that are no frame
    Oversized,  // sends too long a frame
    Split,      // sends its frames in pieces
    NoAnswer,   // takes the hand-over without answering
    Offline,    // never reaches the cloud
    Late,       // joins only after a long while
    NotJson,    // sends a frame whose text is no JSON
    LineEnd,    // a speaker that ends its MAC with a line's end, which is still its MAC
  };

  explicit PairingMode(Simulator& sim) : _sim(sim) {}

  Kind kind = Kind::Fitting;
  // A hub's two-character type, a device's model or "all", a speaker's MAC address, or the model code that
  // a unit announces.
  std::string variant;
  Flaw flaw = Flaw::None;
  // The hardware does by itself what its user would do when the app asks, as in the window: a Zigbee
  // device that a page waits for is put into pairing mode, and the key of a remote that the app is learning
  // is pressed. Off, only commands make it join or press.
  bool playsAlong = false;

  std::optional<Credentials> heard;
  JsonObject handOver;
  // The stored serial number of the hub that the app is moving to another network.
  std::string movingHub;

  // What a Wi-Fi device of that model calls itself, and the cloud knows as its "appID".
  static std::string TypeKey(const std::string& model);
  // Upper-case digits that no other hardware of the account has.
  std::string NewMac();

  bool CanBe(Kind wanted) const { return kind == wanted || kind == Kind::Fitting; }
  // Notes the credentials, and answers whether they got the hardware onto the home network.
  bool Join(const Credentials& credentials);

  // The app has asked the cloud about a model, so that is what the user holds.
  void Expect(const std::string& model);
  // The model of the Wi-Fi device in pairing mode; nothing when it is no such device.
  std::optional<std::string> TakeModel();

  // The hardware calls the cloud, and comes online if that knows it. A device keeps trying for a while.
  void ConnectHub(const std::string& serialno);
  // A unit of the first generation, which needs no identity from the phone.
  void ConnectUnit(const std::string& serialno);
  // A unit of the second generation joins its hub over Zigbee, and the cloud announces it.
  void JoinHub(const std::string& unitId);
  void ConnectDevice(const std::string& idOrSerialno, const std::string& key);

 private:
  void TryDevice(const std::string& idOrSerialno, const std::string& key, int triesLeft);

  Simulator& _sim;
  std::string _expectedModel;
  double _expectedAt = 0;
};

JsonObject* FindHardware(Homes& homes, Level level, const std::string& idOrSerialno);

}  // namespace domovane::sim
