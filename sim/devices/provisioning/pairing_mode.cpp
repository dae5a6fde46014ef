/*
 * Keeps what the pairing hardware is and has been told, and plays its later calls to the cloud.
 * The commands set kind, variant and flaw, which the radios read; a radio passes what it heard to
 * Join and, after the hand-over, calls one of the Connect methods. Those wait on the simulator's
 * clock and look the record up only when the wait is over, so one that is stored meanwhile still
 * counts.
 */
#include "sim/devices/provisioning/pairing_mode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/clock.h"
#include "sim/phone/wifi.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr double kExpectationLasts = 15;
constexpr double kCallInterval = 2;
constexpr int kCalls = 60;
constexpr double kZigbeeJoin = 8;
constexpr double kLateZigbeeJoin = 70;  // Past the adding page's time-out.

// In the order of the enumerations.
const Words kKindNames = {"fitting", "hub", "device", "speaker", "unit"};
const Words kFlawNames = {"none",  "deaf",      "closed",  "mute", "hang-up",  "garbage", "oversized",
                          "split", "no-answer", "offline", "late", "not-json", "line-end"};

// A word's position is the enumerator's value, so "hub" at 1 becomes Kind::Hub. The lists must
// therefore grow in step with the enumerations.
template <class Enum>
Enum Named(const Words& names, const std::string& word) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) throw Refusal{kBadRequest, "say one of: " + text::Join(names, ", ")};
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string PairingMode::TypeKey(const std::string& model) {
  return model == "all" ? model : "kvd-" + crypto::Md5(model).substr(0, 7);
}

std::string PairingMode::NewMac() {
  return "A4CF13" + text::ToUpper(crypto::Md5(_sim.homes().NewId()).substr(0, 6));
}

// Credentials that the network turns down are still kept in heard; only deaf hardware leaves it as
// it was.
bool PairingMode::Join(const Credentials& credentials) {
  if (flaw == Flaw::Deaf) return false;
  heard = credentials;
  return _sim.Get<Wifi>().Admits(credentials.ssid, credentials.password);
}

void PairingMode::Expect(const std::string& model) {
  _expectedModel = model;
  _expectedAt = Clock::o().Now();
}

// Uses up the expectation whatever the kind, so a second call finds none. With Fitting, a model
// expected at 100 is returned at 114 but not at 115, and the hardware then passes for a hub.
std::optional<std::string> PairingMode::TakeModel() {
  const std::string expected = std::exchange(_expectedModel, "");
  if (kind == Kind::Device) return variant.empty() ? "all" : variant;
  const bool isFresh = !expected.empty() && std::abs(Clock::o().Now() - _expectedAt) < kExpectationLasts;
  return kind == Kind::Fitting && isFresh ? std::optional(expected) : std::nullopt;
}

// One attempt only, unlike ConnectDevice: if the hub is not stored when the wait ends, it stays
// offline.
void PairingMode::ConnectHub(const std::string& serialno) {
  if (flaw == Flaw::Offline) return;
  _sim.After(kCallInterval, [this, serialno] {
    if (const JsonObject* hub = FindHardware(_sim.homes(), Level::Hub, serialno)) {
      _sim.devices().SetOnline(_sim.account(), IdOf(*hub), true);
    }
  });
}

void PairingMode::ConnectUnit(const std::string& serialno) {
  if (flaw == Flaw::Offline || !heard) return;
  _sim.After(kCallInterval, [this, serialno] {
    if (const JsonObject* unit = FindHardware(_sim.homes(), Level::Unit, serialno)) {
      _sim.devices().SetOnline(_sim.account(), IdOf(*unit), true);
    }
  });
}

// A unit that already has a serial number keeps it, and the tree is not pushed again. Its id
// serves for the lookup, since a new unit has no serial number to be found by.
void PairingMode::JoinHub(const std::string& unitId) {
  const bool hears = CanBe(Kind::Unit) && flaw != Flaw::Deaf && flaw != Flaw::Offline;
  if (!hears) return;
  _sim.After(flaw == Flaw::Late ? kLateZigbeeJoin : kZigbeeJoin, [this, unitId] {
    JsonObject* unit = FindHardware(_sim.homes(), Level::Unit, unitId);
    if (!unit) return;
    // The hub learns the unit's address as it joins, and the server lists it from then on.
    if (json::Text(*unit, "serialno").empty()) {
      (*unit)["serialno"] = NewMac();
      _sim.cloud().PushTree(_sim.account());
    }
    _sim.devices().SetOnline(_sim.account(), unitId, true);
    _sim.cloud().Push(_sim.account(), "onTerminalRegistered", JsonObject{{"terminalId", unitId}});
  });
}

void PairingMode::ConnectDevice(const std::string& idOrSerialno, const std::string& key) {
  if (flaw != Flaw::Offline) TryDevice(idOrSerialno, key, kCalls);
}

// Each failed try schedules the next, two seconds on. Starting from 60, the last comes after 120
// seconds. A record with another key counts as not found, so the device goes on trying until the
// keys agree.
void PairingMode::TryDevice(const std::string& idOrSerialno, const std::string& key, int triesLeft) {
  _sim.After(kCallInterval, [=, this] {
    const JsonObject* device = FindHardware(_sim.homes(), Level::Device, idOrSerialno);
    if (device && json::Text(*device, "deviceKey") == key) {
      _sim.devices().SetOnline(_sim.account(), IdOf(*device), true);
    } else if (triesLeft > 1) {
      TryDevice(idOrSerialno, key, triesLeft - 1);
    }
  });
}

// An empty argument is turned away first, as it would match records that have no serial number
// yet. The walk does not stop at a match, so the last one wins. The result points into the stored
// record, and JoinHub writes through it.
JsonObject* FindHardware(Homes& homes, Level level, const std::string& idOrSerialno) {
  JsonObject* found = nullptr;
  if (idOrSerialno.empty()) return found;
  homes.ForEach(level, [&](const Place& place) {
    if (IdOf(*place.record) == idOrSerialno || json::Text(*place.record, "serialno") == idOrSerialno) {
      found = place.record;
    }
  });
  return found;
}

void InstallPairingMode(Simulator& sim) {
  PairingMode& pairing = sim.Get<PairingMode>();
  sim.commands().AddAction("pairing", "fitting|hub|device|speaker|unit [TYPE|MODEL|MAC]",
                           "which hardware is in pairing mode", [&pairing](const Words& words) {
                             // An unknown word throws here, before kind or variant has changed.
                             pairing.kind = Named<PairingMode::Kind>(kKindNames, words[0]);
                             // Leaving the second word out clears the variant of an earlier
                             // command. The flaw is not touched and carries over to the next
                             // hardware.
                             pairing.variant = words.size() > 1 ? words[1] : "";
                           });
  sim.commands().AddAction("pairing along", "on|off",
                           "whether the hardware does by itself what its user would, as in the window",
                           [&pairing](const Words& words) {
                             if (words[0] != "on" && words[0] != "off")
                               throw Refusal{kBadRequest, "say on or off"};
                             pairing.playsAlong = words[0] == "on";
                           });
  sim.commands().AddAction(
      "pairing flaw", text::Join(kFlawNames, "|"), "what is wrong with it",
      [&pairing](const Words& words) { pairing.flaw = Named<PairingMode::Flaw>(kFlawNames, words[0]); });
}

}  // namespace domovane::sim
