// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Voice commands and speakers
inline constexpr char KDataVoiceListAdd[] = "KDataVoiceListAdd";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// Voice commands and learning
inline constexpr char KChangeVoiceMode[] = "KChangeVoiceMode";
inline constexpr char KVoiceTipChoose[] = "KVoiceTipChoose";

// Views
inline constexpr char KItemAnimationComplete[] = "KItemAnimationComplete";

}  // namespace domovane::CEventConsts
