// Copies made ahead of the screens that closed last, so that opening one again takes a fresh copy, made while
// the stage was still and never shown, instead of building it while the user waits. A copy is only what its
// component makes of itself: the code that opens the screen sets it up as it would set up a new one, so it
// shows exactly what a new one shows.
#pragma once

#include <string_view>

#include "platform/ui/component.h"

namespace domovane::ui::spares {

// Reserves a copy of `made` and of each component that code made within it, under `group`, and makes them
// once the stage has been still for two frames, with no finger down. The copies of the last few groups are
// kept.
void Prepare(std::string_view group, const Component& made);
// Frees them all.
void Drop();
// How many are made and wait to be taken.
int Ready();

}  // namespace domovane::ui::spares
