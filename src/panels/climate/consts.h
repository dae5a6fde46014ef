// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Device panels
inline constexpr char KDataAir[] = "KDataAir";
inline constexpr char KDataFireplace[] = "KDataFireplace";
inline constexpr char KDataFanner[] = "KDataFanner";
inline constexpr char KDataHeater[] = "KDataHeater";
inline constexpr char KDataAirCleaner[] = "KDataAirCleaner";

}  // namespace domovane::CDataConsts
