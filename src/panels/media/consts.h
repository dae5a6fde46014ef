// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Device panels
inline constexpr char KDataTV[] = "KDataTV";
inline constexpr char KDataWin[] = "KDataWin";
inline constexpr char KDataSweeperRobot[] = "KDataSweeperRobot";
inline constexpr char KDataProjector[] = "KDataProjector";
inline constexpr char KDataSetTopBox[] = "KDataSetTopBox";
inline constexpr char KDataBox[] = "KDataBox";
inline constexpr char KDataDVD[] = "KDataDVD";
inline constexpr char KDataCamera[] = "KDataCamera";
inline constexpr char KDataPowerAmplifier[] = "KDataPowerAmplifier";
inline constexpr char KDataWindowOpener[] = "KDataWindowOpener";
inline constexpr char KDataGetTVChannelList[] = "KDataGetTVChannelList";
// A robot's points were stored: its screen shows them.
inline constexpr char updateRobotStatus[] = "updateRobotStatus";

}  // namespace domovane::CDataConsts
