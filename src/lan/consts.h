// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CEventConsts {

// Provisioning
inline constexpr char V2ReceiveMAC[] = "V2ReceiveMAC";
inline constexpr char MasterInitSuccess[] = "MasterInitSuccess";

}  // namespace domovane::CEventConsts
