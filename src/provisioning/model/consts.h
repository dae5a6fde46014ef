// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Provisioning
inline constexpr char KDataSetCenterBoxOrTerminalWifi[] = "KDataSetCenterBoxOrTerminalWifi";
inline constexpr char KDataGetCenterBoxOrTerminalWifi[] = "KDataGetCenterBoxOrTerminalWifi";
inline constexpr char KDataAddDeviceTerminal[] = "KDataAddDeviceTerminal";
inline constexpr char KDataAddDeviceTerminalFail[] = "KDataAddDeviceTerminalFail";
inline constexpr char KDataAddDeviceCenterBoxFail[] = "KDataAddDeviceCenterBoxFail";
inline constexpr char KDataAddPlatformCurrentStatus[] = "KDataAddPlatformCurrentStatus";
inline constexpr char KDataAddPlatformDevice[] = "KDataAddPlatformDevice";
inline constexpr char KDataAddPlatformDevicePrevErr[] = "KDataAddPlatformDevicePrevErr";
inline constexpr char KDataAddPlatformDevicePrev[] = "KDataAddPlatformDevicePrev";

// Homes, floors and rooms
inline constexpr char KDataDeleteTerminal[] = "KDataDeleteTerminal";
inline constexpr char KDataDeleteCenterBox[] = "KDataDeleteCenterBox";

}  // namespace domovane::CDataConsts
