// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Device panels
inline constexpr char KDataAirDutedTimerEdit[] = "KDataAirDutedTimerEdit";

// Voice commands and speakers
inline constexpr char KDataVoice[] = "KDataVoice";
inline constexpr char KDataVoiceStudyCommandList[] = "KDataVoiceStudyCommandList";
inline constexpr char KDataSoundBoxSpeak[] = "KDataSoundBoxSpeak";

}  // namespace domovane::CDataConsts
