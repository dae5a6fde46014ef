// The event names that the lock screens alone use.
#pragma once

namespace domovane::CEventConsts {

// The lock refused a command of its panel or its validation switch, for a reason other than the token.
inline constexpr char KDataSmartLockRefused[] = "KDataSmartLockRefused";

}  // namespace domovane::CEventConsts
