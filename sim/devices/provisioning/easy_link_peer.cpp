// The phone shell's EasyLink, with the first-generation hardware that listens for it: the shell hands the
// network to whatever is in pairing mode and reports "4000" once it has joined, or gives up with a code.

#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

using Flaw = PairingMode::Flaw;

constexpr char kJoined[] = "4000";
// The shell's own reports on the way, which mean nothing to the app.
constexpr char kStillSending[] = "4001";
constexpr char kGaveUp[] = "4004";

// In seconds, as the hardware and the shell take them.
constexpr double kJoinTime = 6;
constexpr double kLateJoinTime = 110;  // Past the unit page's time-out.
constexpr double kShellPatience = 60;

class EasyLinkPeer {
 public:
  explicit EasyLinkPeer(Simulator& sim) : _sim(sim), _pairing(sim.Get<PairingMode>()) {
    Phone& phone = sim.Get<Phone>();
    phone.On("startEasyLink", [this](const ShellCall& call) { Start(call.Text(0), call.Text(1)); });
    phone.On("endEasyLink", [this](const ShellCall&) { ++_run; });
  }

 private:
  void Start(const std::string& ssid, const std::string& password) {
    const int run = ++_run;
    const bool listens = _pairing.CanBe(PairingMode::Kind::Hub) || _pairing.CanBe(PairingMode::Kind::Unit);
    const bool joins = listens && _pairing.Join({ssid, password});
    if (!joins) return Report(run, kShellPatience, "EasyLinkFail", kGaveUp);
    Report(run, 1, "EasyLinkSuccess", kStillSending);
    Report(run, _pairing.flaw == Flaw::Late ? kLateJoinTime : kJoinTime, "EasyLinkSuccess", kJoined);
  }

  // Only while the run that it belongs to goes on.
  void Report(int run, double after, std::string event, std::string code) {
    _sim.After(after, [this, run, event, code] {
      if (run == _run) shell::SendMessage(event, code);
    });
  }

  Simulator& _sim;
  PairingMode& _pairing;
  int _run = 0;
};

}  // namespace

void InstallEasyLinkPeer(Simulator& sim) {
  sim.Get<EasyLinkPeer>();
}

}  // namespace domovane::sim
