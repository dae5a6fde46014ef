// The screens of updates: the firmware page of a device's part, or of the app.
#pragma once

namespace domovane::update {

void Install();

}  // namespace domovane::update
