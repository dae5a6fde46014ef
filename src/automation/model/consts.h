// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Timers and automations
inline constexpr char KDataTimingRefresh[] = "KDataTimingRefresh";
inline constexpr char KDataEditTimingSuccess[] = "KDataEditTimingSuccess";
inline constexpr char KDataTimingCount[] = "KDataTimingCount";
inline constexpr char KDataTimeSelect[] = "KDataTimeSelect";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// Timers and automations
inline constexpr char TimingChangeInfo[] = "TimingChangeInfo";
inline constexpr char TimingBroadcast[] = "TimingBroadcast";
inline constexpr char KTimingClickEvent[] = "KTimingClickEvent";
inline constexpr char KTimingAddClickEvent[] = "KTimingAddClickEvent";
inline constexpr char KDeleteTimingSuc[] = "KDeleteTimingSuc";

}  // namespace domovane::CEventConsts
