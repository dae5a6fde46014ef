// The rules by which the entries of the week picker tick one another, so that the mask they add up to
// is always days alone, legal workdays alone, or legal holidays alone.
#pragma once

#include "navigation/automation.h"

namespace domovane {

// A tap on the entry at `index`. An entry for a group of days (every day, Monday to Friday, the weekend)
// ticks just its days; a day unticks the legal entries; a legal entry unticks everything else.
void TapWeekEntry(CheckList& entries, int index);

}  // namespace domovane
