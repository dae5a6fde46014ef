// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Account
inline constexpr char KDataAddSonAccount[] = "KDataAddSonAccount";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// QR codes
inline constexpr char KQRcodeSuccess[] = "KQRcodeSuccess";
inline constexpr char KQRcodeFailed[] = "KQRcodeFailed";
inline constexpr char KQRcodeStart[] = "KQRcodeStart";

}  // namespace domovane::CEventConsts
