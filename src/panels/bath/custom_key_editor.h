// What the pages of the custom-key editor share.
#pragma once

#include <optional>

#include "editing/screens/editor_view.h"

namespace domovane {

// Whether the key's heater can bind a long press; nothing when its firmware does not say.
std::optional<bool> SupportsLongPress(const DModelStudy& key);

// Saves the key that is being edited, or says why it cannot be saved.
void SaveCustomKey();
// Whether a KKeyStudyConfirm answers the save of the key being edited now, which its pages then close on, and
// not one that the user left before its answer came.
bool SavedHere(const EventContext& saved);

namespace bath {
void BindCustomKeyActions();
}  // namespace bath

}  // namespace domovane
