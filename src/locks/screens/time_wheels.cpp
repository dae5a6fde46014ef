// The start or the end of a password's period on five wheels. The days of this month begin today; the
// other ranges begin with this year, all by the server's clock as it stood when the page opened.

#include <algorithm>
#include <charconv>

#include "framework/consts/event_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/time_convert.h"
#include "framework/widgets/wheel.h"
#include "navigation/lock.h"

namespace domovane {
namespace {

constexpr int kYearsAhead = 4;

// Characters [at, at + length) of a time text as a number; 0 where they do not read as one.
int Part(const std::string& time, std::size_t at, std::size_t length) {
  if (time.size() < at + length) return 0;
  int value = 0;
  const char* begin = time.data() + at;
  const auto [end, error] = std::from_chars(begin, begin + length, value);
  return error == std::errc() && end == begin + length ? value : 0;
}

class SmartLockSelectTimeView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&SmartLockSelectTimeView::Confirm));
    _year.On(ui::kChanged, Bind(&SmartLockSelectTimeView::FitDays));
    _month.On(ui::kChanged, Bind(&SmartLockSelectTimeView::FitDays));
  }

  void InitData() override {
    const LockTimeParam start = EnterParam<LockTimeParam>();
    const bool end = start.type == 2;
    SetText("text_date", end ? "结束日期" : "开始日期");
    SetText("text_time", end ? "结束时间" : "开始时间");

    // A time that does not read, or that lies outside the wheels, rests at the nearest end, and the wheels
    // hand back what they show.
    const bool given = !start.time.empty();
    const DateTime& now = _nowDateTime;
    _year.SetRange(now.year(), now.year() + kYearsAhead, "{:02}年");
    _month.SetRange(1, 12, "{:02}月");
    _hour.SetRange(0, 23, "{:02}时");
    _minute.SetRange(0, 59, "{:02}分");
    _year.SetValue(given ? Part(start.time, 0, 4) : now.year());
    _month.SetValue(given ? Part(start.time, 4, 2) : now.month());
    FitDays();
    _day.SetValue(given ? Part(start.time, 6, 2) : now.day());
    _hour.SetValue(given ? Part(start.time, 8, 2) : now.hour());
    _minute.SetValue(given ? Part(start.time, 10, 2) : now.minute());
  }

  // The day wheel keeps its row: in this month it begins today, in any other on the first.
  void FitDays() {
    const int year = _year.value();
    const int month = _month.value();
    const bool thisMonth = year == _nowDateTime.year() && month == _nowDateTime.month();
    _day.SetRange(thisMonth ? _nowDateTime.day() : 1, DateTime::DaysInMonth(year, month), "{:02}日");
  }

  void Confirm() {
    Broadcast(CEventConsts::KDataSmartLockSelectTime,
              LockTimeChoice{.year = _year.value(),
                             .month = _month.value(),
                             .day = _day.value(),
                             .hour = _hour.value(),
                             .minute = _minute.value(),
                             .type = EnterParam<LockTimeParam>().type});
    Screens::Pop();
  }

  const DateTime _nowDateTime = TimeConvert::Now();
  Wheel& _year = Child<Wheel>("year");
  Wheel& _month = Child<Wheel>("month");
  Wheel& _day = Child<Wheel>("day");
  Wheel& _hour = Child<Wheel>("hour");
  Wheel& _minute = Child<Wheel>("minute");
};

}  // namespace

void BindLockTimeWheels() {
  BindScreen<SmartLockSelectTimeView>(screen::CModuleSmartLockSelectTimeView,
                                      {"electronics-lock", "日期时间选择"});
}

}  // namespace domovane
