// The event names that the lock screens alone use.
#pragma once

namespace domovane::CEventConsts {

// The lock refused a command of its panel or its validation switch, for a reason other than the token.
inline constexpr char KDataSmartLockRefused[] = "KDataSmartLockRefused";
// The lock cloud refused a change of a password, its lock or its deletion, whatever the reason; the page that
// showed the change at once shows the record again.
inline constexpr char KDataSmartLockChangeRefused[] = "KDataSmartLockChangeRefused";

}  // namespace domovane::CEventConsts
