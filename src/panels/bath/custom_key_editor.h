// What the pages of the custom-key editor share.
#pragma once

#include <optional>

#include "editing/screens/editor_view.h"

namespace domovane {

// Whether the key's heater can bind a long press; nothing when its firmware does not say.
std::optional<bool> SupportsLongPress(const DModelStudy& key);

// Saves the key that is being edited, or says why it cannot be saved.
void SaveCustomKey();

namespace bath {
void BindCustomKeyActions();
}  // namespace bath

}  // namespace domovane
