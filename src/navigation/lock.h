// Smart locks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/json.h"
#include "navigation/panels.h"

namespace domovane {

struct AddLockParam {
  static constexpr int TYPE_ADD = 0;
  static constexpr int TYPE_MAINTAIN = 1;

  int type = TYPE_ADD;
  RoomPtr room;  // Where a new lock goes.
};

// One unlock password stored in the lock. Every field travels as text. The password pages share one record,
// so that what one of them writes shows on the others.
struct DModelSmartLockPassword {
  std::string index;   // The slot in the lock, given by the server.
  std::string action;  // "0" usable, "1" locked by the user.
  std::string password;
  std::string type;  // "1" normal or time-limited, "2" count-limited.
  std::string startime;
  std::string endtime;  // Both "yyyyMMddHHmmss", local time.
  std::string times;
  std::string timeLimit;  // "1" makes a type "1" password time-limited; anything else does not.
  std::string name;

  // How a list shows it: in use, locked by the user, or outside its period.
  enum class State { InUse, Locked, Expired };
  // The three kinds that the list tells apart.
  enum class Kind { Normal, Counted, Timed };

  bool IsTimed() const { return type == "1" && timeLimit == "1"; }
  bool IsLocked() const { return action == "1"; }
  // Any type but "1" counts openings, as the server reads it.
  Kind kind() const { return type != "1" ? Kind::Counted : IsTimed() ? Kind::Timed : Kind::Normal; }
  // At `now`, "yyyyMMddHHmmss" of the phone's clock. A usable password holds always when its time limit is
  // "0", and only within its period when it is "1"; one with neither, or whose times do not read as such a
  // text, is not in force.
  State StateAt(const std::string& now) const;
  // The label of lists and titles: the kind, then the name or "密码" and the slot.
  std::string getName() const;

  // A row of the server's list; nothing when it is no object or names no slot.
  static std::optional<DModelSmartLockPassword> FromJson(const Json& row);
};
using LockPasswordPtr = std::shared_ptr<DModelSmartLockPassword>;

// What the date-time wheels open on: 1 the start, 2 the end, and the time to show first ("yyyyMMddHHmmss"),
// or empty for the present.
struct LockTimeParam {
  int type = 1;
  std::string time;
};

// What the wheels hand back as KDataSmartLockSelectTime, with the `type` that they were opened with.
struct LockTimeChoice {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int type = 1;
};

// What the time-limit page hands back as KDataSmartLockTimeLimit.
struct LockTimeLimit {
  std::string timeLimit;  // "1" or "0".
  std::string startTime;  // Only with "1".
  std::string endTime;
};

namespace screen {

DOMOVANE_SCREEN(CModuleAddSmartLockView, AddLockParam);
DOMOVANE_SCREEN(CModuleSmartLockInstallPwdView);
DOMOVANE_SCREEN(CModuleSmartLockView, DevicePtr);
DOMOVANE_SCREEN(CModuleSmartLockqvmView, PanelParam);
// The administrator password: who asked for it (1 the panel, 2 the password list, 3 the validation switch),
// or 0 after the server refused the token.
DOMOVANE_SCREEN(CModuleSmartLockPwdView, int);
DOMOVANE_SCREEN(CModuleSmartLockPwdManagerView);
DOMOVANE_SCREEN(CModuleSmartLockValidateView);
DOMOVANE_SCREEN(CModuleSmartLockOTPView);
// The kind of the new password: 0 normal, 1 count-limited, 2 time-limited.
DOMOVANE_SCREEN(CModuleSmartLockAddPwdViewV2, int);
DOMOVANE_SCREEN(CModuleSmartLockEditPwdView, LockPasswordPtr);
DOMOVANE_SCREEN(CModuleSmartLockChangePwdNameView, LockPasswordPtr);
DOMOVANE_SCREEN(CModuleSmartLockChangePwdPasswordView, LockPasswordPtr);
DOMOVANE_SCREEN(CModuleSmartLockChangePwdTimesView, LockPasswordPtr);
// Null adds a password; a record edits it.
DOMOVANE_SCREEN(CModuleSmartLockAddPwdView, LockPasswordPtr);
DOMOVANE_SCREEN(CModuleSmartLockPwdTypeSelectView, std::string);
DOMOVANE_SCREEN(CModuleSmartLockPwdTimeLimitView, LockPasswordPtr);
DOMOVANE_SCREEN(CModuleSmartLockSelectTimeView, LockTimeParam);

}  // namespace screen
}  // namespace domovane
