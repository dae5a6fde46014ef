/*
 * Puts the moment a timer fires into words, for its list row and for the buttons of its editor.
 * Both functions choose by the repeat kind: a single timer is read from time, a repeating one from
 * dayTime. The list stops at minutes, while the editor shows seconds too. A repeat kind outside
 * the four known ones gives empty text.
 */
#include "automation/model/timing_text.h"

#include "framework/tools/time_convert.h"

namespace domovane {
namespace {

using Timer = DModelTimingModel;

std::string OnceDate(DateTime target, DateTime now) {
  if (target.year() != now.year()) return target.Format("yyyy年MM月dd日 HH:mm");
  if (target.month() != now.month()) return target.Format("MM月dd日 HH:mm");
  // Year and month are equal by now, so subtracting the day numbers counts real days: the 7th seen
  // on the 5th gives 2, "后天". A day already past gives a negative number and reads as a plain
  // date.
  switch (target.day() - now.day()) {
    case 0:
      return "今天 " + target.Format("HH:mm");
    case 1:
      return "明天 " + target.Format("HH:mm");
    case 2:
      return "后天 " + target.Format("HH:mm");
    default:
      return target.Format("MM月dd日 HH:mm");
  }
}

}  // namespace

std::string TimingListDate(const DModelTimingModel& timer, DateTime now) {
  const std::string clock = TimeConvert::GetTimeByDayTime(timer.dayTime).Format("HH:mm");
  if (timer.repeat == Timer::kOnce) return OnceDate(TimeConvert::GetTime(timer.time), now);
  if (timer.repeat == Timer::kEveryDay) return "每天 " + clock;
  if (timer.repeat == Timer::kEveryWeek) return "每周" + CDataTiming::GetChDay(timer.weekDay) + " " + clock;
  if (timer.repeat == Timer::kEveryMonth) return "每月" + std::to_string(timer.monthDay) + "号 " + clock;
  return "";
}

TimingEditorTexts TimingEditorText(const DModelTimingModel& timer) {
  const std::string clock = TimeConvert::GetTimeByDayTime(timer.dayTime).Format("HH:mm:ss");
  if (timer.repeat == Timer::kOnce) {
    const DateTime moment = TimeConvert::GetTime(timer.time);
    return {"单次", moment.Format("MM月dd日"), moment.Format("HH:mm:ss")};
  }
  if (timer.repeat == Timer::kEveryDay) return {"每天", "无", clock};
  if (timer.repeat == Timer::kEveryWeek)
    return {"每周", "每周" + CDataTiming::GetChDay(timer.weekDay), clock};
  if (timer.repeat == Timer::kEveryMonth) {
    return {"每月", "每月" + std::to_string(timer.monthDay) + "号", clock};
  }
  return {};
}

}  // namespace domovane
