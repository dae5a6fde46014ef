// Copies made ahead of the screens that closed last, so that opening one again takes a fresh copy, made while
// the stage was still and never shown, instead of building it while the user waits. A copy is only what its
// component makes of itself: the code that opens the screen sets it up as it would set up a new one, so it
// shows exactly what a new one shows.
#pragma once

#include <string_view>

#include "platform/ui/component.h"

namespace domovane::ui::spares {

// How many screens not opened yet keep a copy foreseen; the oldest foreseen goes first.
inline constexpr int kForeseenScreens = 2;

// Reserves a copy of `made` and of each component that code made within it and shows, under `group`, one for
// each of a list's rows that it shows, and makes them once the stage has been still for two frames: nothing
// drawn, nothing moving, no finger down. The copies of the last few groups are kept.
void Prepare(std::string_view group, const Component& made);
// Reserves `copies` of the component at `url`, under `group`, for a screen that has not been opened yet and
// may be next: one whose row is on screen. Copies foreseen are made one a frame while the stage stays still,
// after those that Prepare() reserved, and the last few groups of them are kept apart from those. An address
// that has a copy already keeps it. Reserve while the component's package is loaded. Either way, the copies
// of one address in a group stop at what the stage's height holds: a list's first screen of rows.
void Foresee(std::string_view group, std::string_view url, int copies = 1);
// Whether a copy of `url` is reserved, made or not.
bool Has(std::string_view url);
// Whether any copy is reserved under `group`, made or not.
bool HasGroup(std::string_view group);
// Runs `then` once, at the next moment when the stage has been still for two frames, as above; a second call
// with the same callback before then is one.
void WhenStill(Callback<> then);
// Frees them all.
void Drop();
// How many are made and wait to be taken.
int Ready();

}  // namespace domovane::ui::spares
