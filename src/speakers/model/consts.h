// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Voice commands and speakers
inline constexpr char KDataSoundBoxSlience[] = "KDataSoundBoxSlience";
// A change of a speaker's settings that the server refused, or never answered.
inline constexpr char KDataSoundBoxSettingRefused[] = "KDataSoundBoxSettingRefused";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// Provisioning
inline constexpr char SmartLinkSuccess[] = "SmartLinkSuccess";
inline constexpr char SmartLinkFail[] = "SmartLinkFail";
inline constexpr char KSelectBlueDevice[] = "KSelectBlueDevice";
// The server refused a choice of a speaker's Bluetooth source, or never answered it.
inline constexpr char KSelectBlueDeviceRefused[] = "KSelectBlueDeviceRefused";

}  // namespace domovane::CEventConsts
