// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Provisioning
inline constexpr char KDataAddShenpinSubDeviceSuc[] = "KDataAddShenpinSubDeviceSuc";

}  // namespace domovane::CDataConsts
