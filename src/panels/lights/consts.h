// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Device panels
inline constexpr char KDataLightIR[] = "KDataLightIR";
inline constexpr char KDataColorLight[] = "KDataColorLight";
inline constexpr char KDataColorLightQel[] = "KDataColorLightQel";

}  // namespace domovane::CDataConsts
