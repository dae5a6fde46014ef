// When a timer fires, in words: on its row of the timer list, and on the three buttons of its editor.
#pragma once

#include <string>

#include "automation/model/timing.h"
#include "base/date_time.h"

namespace domovane {

// "今天 07:30", "每周日 07:05", "每月5号 07:05". A single timer is told by how far off it is from `now`.
std::string TimingListDate(const DModelTimingModel& timer, DateTime now);

struct TimingEditorTexts {
  std::string repeat;  // Empty for a repeat kind that the app does not know.
  std::string date;
  std::string time;
};
TimingEditorTexts TimingEditorText(const DModelTimingModel& timer);

}  // namespace domovane
