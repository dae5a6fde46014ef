// The phone's push service, and the tapped notice that the activity holds until the app drops it.

#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kClientId[] = "5f1c0de4a7b94e0c8d2b6a3e9f7c1d20";

// The state that the app's calls and the commands share: `on` gates arriving messages, while
// `held` is the last tapped notice, empty when there is none.
struct PushService {
  explicit PushService(Simulator&) {}

  // Leaves the notice in place, so each hasGeTuiJson sends it again until deleteGeTuiJson clears
  // it.
  void DeliverHeld() const {
    if (!held.empty()) shell::SendMessage("KOnGetuiNotification", held);
  }

  bool on = true;
  std::string held;
};

}  // namespace

void InstallPhonePush(Simulator& sim) {
  Phone& phone = sim.Get<Phone>();
  PushService& push = sim.Get<PushService>();
  phone.On("init", [](const ShellCall&) { shell::SendMessage("KOnGetuiClientID", kClientId); });
  phone.Answer("getClientid", [](const ShellCall&) { return std::string(kClientId); });
  phone.On("turnOnPush", [&](const ShellCall&) { push.on = true; });
  phone.On("turnOffPush", [&](const ShellCall&) { push.on = false; });
  phone.Answer("isPushTurnedOn", [&](const ShellCall&) { return push.on; });
  phone.On("hasGeTuiJson", [&](const ShellCall&) { push.DeliverHeld(); });
  phone.On("deleteGeTuiJson", [&](const ShellCall&) { push.held.clear(); });

  sim.commands().AddAction("phone push", "JSON", "a push message arrives while the app runs",
                           [&](const Words& words) {
                             // While push is off the message is dropped, not kept for when it is
                             // turned on again.
                             if (push.on) shell::SendMessage("KOnGetuiMessage", words[0]);
                           });
  sim.commands().AddAction("phone notice", "JSON [held]",
                           "the user taps a notice; with held, before the app listens",
                           [&](const Words& words) {
                             // Replaces an earlier notice, and works with push off too. With a
                             // second word nothing is sent now: the notice waits until the app
                             // calls hasGeTuiJson.
                             push.held = words[0];
                             if (words.size() == 1) push.DeliverHeld();
                           });
}

}  // namespace domovane::sim
