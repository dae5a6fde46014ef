// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Device panels
inline constexpr char KDataYuba[] = "KDataYuba";
inline constexpr char KDataYubaConfig[] = "KDataYubaConfig";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// Custom keys
inline constexpr char KDataCustomeBtnLongPress[] = "KDataCustomeBtnLongPress";
inline constexpr char KDataCustomeBtnEdit[] = "KDataCustomeBtnEdit";
inline constexpr char KDataCustomeBtnSortBack[] = "KDataCustomeBtnSortBack";

}  // namespace domovane::CEventConsts
