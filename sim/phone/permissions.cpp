// The phone's permissions. All are granted until a command says otherwise.

#include "base/text.h"
#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// Holds only the exceptions: a permission that isn't in the map is granted, so a fresh phone
// grants everything. Commands write the map through Set, and the app's requests read and shrink it
// through Ask.
class Permissions {
 public:
  explicit Permissions(Simulator&) {}

  bool Has(const std::string& permission) const { return !_willGrant.contains(permission); }

  // The shell's answer: "0" is yes.
  std::string Ask(const std::string& permission) {
    // Has is tested first, so the lookup with [] finds an existing entry and never inserts one,
    // which would turn a granted permission into a lacking one.
    if (!Has(permission) && !_willGrant[permission]) return "-1";
    // A request that succeeds makes the grant last: after "ask", the first Ask gives "0" and from
    // then on Has is true.
    _willGrant.erase(permission);
    return "0";
  }

  void Set(const std::string& permission, const std::string& state) {
    if (state == "granted") {
      _willGrant.erase(permission);
    } else if (state == "ask" || state == "denied") {
      _willGrant[permission] = state == "ask";
    } else {
      throw Refusal{kBadRequest, "say granted, ask or denied"};
    }
  }

 private:
  // The value tells how the next request ends: true grants it, false refuses it and keeps the
  // entry.
  std::map<std::string, bool> _willGrant;  // those that the app lacks
};

}  // namespace

void InstallPhonePermissions(Simulator& sim) {
  Phone& phone = sim.Get<Phone>();
  Permissions& permissions = sim.Get<Permissions>();
  phone.Answer("hasPermission", [&](const ShellCall& call) { return permissions.Has(call.Text(0)); });
  phone.On("requestPermission", [&](const ShellCall& call) {
    shell::SendMessage("PermissionResult", permissions.Ask(call.Text(0)));
  });
  phone.On("requestPermissions", [&](const ShellCall& call) {
    shell::SendMessage("PermissionsResult", permissions.Ask(call.Text(0)));
  });

  sim.commands().AddAction("phone permission", "NAME granted|ask|denied",
                           "for CAMERA, RECORD_AUDIO...; with ask, the user grants it once asked",
                           [&](const Words& words) {
                             // The key has to be the full name that the app passes: "camera"
                             // becomes "android.permission.CAMERA".
                             permissions.Set("android.permission." + text::ToUpper(words[0]), words[1]);
                           });
}

}  // namespace domovane::sim
