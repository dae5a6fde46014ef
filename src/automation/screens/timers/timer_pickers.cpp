// The three small screens that change when a timer fires: its repeat kind (or its day of the week or
// month), its date, and its time of day. Each changes the timer being edited and raises TimingChangeInfo.

#include <array>

#include "automation/model/consts.h"
#include "automation/model/timing.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/time_convert.h"
#include "framework/widgets/wheel.h"
#include "navigation/automation.h"
#include "platform/engine/clock.h"

namespace domovane {
namespace {

// The pickers' title, the mark on a chosen row, and the key that confirms.
constexpr char kTitle[] = "n5";
constexpr char kChosenMark[] = "n7";
constexpr char kConfirmKey[] = "n53";

using Timer = DModelTimingModel;

constexpr std::array<const char*, 4> kRepeatNames = {"单次", "每天", "每周", "每月"};
constexpr std::array<const char*, 4> kRepeats = {Timer::kOnce, Timer::kEveryDay, Timer::kEveryWeek,
                                                 Timer::kEveryMonth};
// DateTime counts days of the week from Sunday.
constexpr std::array<const char*, 7> kEnglishDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Opened by its id alone, a picker begins a new timer rather than fail.
Timer& edited() {
  if (!CDataTiming::o().editModel()) CDataTiming::o().initAdd();
  return *CDataTiming::o().editModel();
}

void Announce() {
  Broadcast(CEventConsts::TimingChangeInfo);
  Screens::Pop();
}

// A new repeat kind starts from the present, and fills the day that it needs when none is set.
void ChooseRepeat(const std::string& repeat) {
  Timer& timer = edited();
  if (timer.repeat == repeat) return;
  const DateTime now = TimeConvert::Now();
  timer.repeat = repeat;
  timer.time = TimeConvert::GetTimeStamp(now);
  timer.dayTime = TimeConvert::GetDayTimeByTime(now);
  if (timer.weekDay == 0) timer.weekDay = CDataTiming::GetIntWeek(kEnglishDays[now.dayOfWeek()]);
  if (timer.monthDay == 0) timer.monthDay = now.day();
}

// One choice of the repeat picker: "选择蓝牙文字按钮".
struct RepeatChoice {
  std::string label;
  bool selected = false;
  void (*apply)(int index) = nullptr;
};

RepeatChoice ChoiceAt(TimingChoice kind, int index) {
  const Timer& timer = edited();
  switch (kind) {
    case TimingChoice::Repeat:
      return {kRepeatNames[index], timer.repeat == kRepeats[index],
              [](int chosen) { ChooseRepeat(kRepeats[chosen]); }};
    case TimingChoice::WeekDay:
      return {"每周" + CDataTiming::GetChDay(index + 1), timer.weekDay == index + 1,
              [](int chosen) { edited().weekDay = chosen + 1; }};
    case TimingChoice::MonthDay:
      return {"每月" + std::to_string(index + 1) + "号", timer.monthDay == index + 1,
              [](int chosen) { edited().monthDay = chosen + 1; }};
  }
  return {};
}

int ChoiceCount(TimingChoice kind) {
  switch (kind) {
    case TimingChoice::Repeat:
      return kRepeats.size();
    case TimingChoice::WeekDay:
      return 7;
    case TimingChoice::MonthDay:
      return 31;
  }
  return 0;
}

class SiderbarTimingCountView : public QELSuperScene {
  TimingChoice kind() const { return EnterParam<TimingChoice>(); }

  void InitView() override {
    _list.SetVirtual();
    // Each row is a SoundBoxBlueToothItemView.
    _list.SetRenderer(Bind([this](ui::Component& row, int index) {
      const RepeatChoice choice = ChoiceAt(kind(), index);
      row.SetText("title", choice.label);
      row.SetSelected(kChosenMark, choice.selected);
    }));
    _list.OnItemClick(Bind([this](int index) {
      ChoiceAt(kind(), index).apply(index);
      Announce();
    }));
    // Even with nothing chosen the editor draws itself again.
    OnClick("back_btn", Announce);
  }

  void InitData() override {
    if (kind() != TimingChoice::Repeat) SetText(kTitle, "定时设置");
    const int count = ChoiceCount(kind());
    _list.SetCount(count);
    // An unset or impossible day has no row to open on.
    const int day = kind() == TimingChoice::WeekDay ? edited().weekDay : edited().monthDay;
    if (kind() != TimingChoice::Repeat && day >= 1 && day <= count) _list.ScrollToView(day - 1);
  }

  ui::List& _list = Child<ui::List>("n51");
};

// Three wheels over "定时提醒-选择日期": the date's year, month and day, or the time's hour, minute and
// second.
class MomentWheelsView : public QELSuperScene {
 protected:
  MomentWheelsView() {
    content().OnClick("back_btn", Screens::Pop);
    content().OnClick(kConfirmKey, Bind(&MomentWheelsView::OnClickConfirm));
  }

  TimingMomentParam start() const { return EnterParam<TimingMomentParam>(); }
  Wheel& wheel(int index) { return _wheels[index]; }

  virtual void OnClickConfirm() = 0;

  // When the view was made, by the server's clock.
  const DateTime _nowDateTime = TimeConvert::Now();

 private:
  ui::Component& _content = BuildContent("sidebar", "定时提醒-选择日期");
  std::array<std::reference_wrapper<Wheel>, 3> _wheels = {
      _content.Child<Wheel>("n70"), _content.Child<Wheel>("n71"), _content.Child<Wheel>("n72")};
};

class SiderbarTimingSetDateView : public MomentWheelsView {
  Wheel& years() { return wheel(0); }
  Wheel& months() { return wheel(1); }
  Wheel& days() { return wheel(2); }

  void InitData() override {
    const DateTime base = start().time ? TimeConvert::GetTime(*start().time) : _nowDateTime;
    years().SetRange(_nowDateTime.year(), _nowDateTime.year() + 4, "{}年");
    months().SetRange(1, 12, "{:02}月");
    years().SetValue(base.year());
    months().SetValue(base.month());
    FitDays(base.day());
    years().On(ui::kChanged, Bind([this] { FitDays(days().value()); }));
    months().On(ui::kChanged, Bind([this] { FitDays(days().value()); }));
  }

  // A single timer cannot be set to an earlier day of this month. The day stays where the month allows.
  void FitDays(int day) {
    const int year = years().value();
    const int month = months().value();
    const int length = month == 2 && CDataTiming::IsLeepYear(year) ? 29 : DateTime::DaysInMonth(year, month);
    const bool thisMonth = year == _nowDateTime.year() && month == _nowDateTime.month();
    const int first = thisMonth && edited().repeat == Timer::kOnce ? _nowDateTime.day() : 1;
    days().SetRange(first, length, "{:02}日");
    days().SetValue(std::clamp(day, first, length));
  }

  // The time of day becomes midnight until the time picker sets it.
  void OnClickConfirm() override {
    edited().time = TimeConvert::GetTimeStamp(DateTime(years().value(), months().value(), days().value()));
    Announce();
  }
};

class SiderbarTimingSetTimeView : public MomentWheelsView {
  void InitData() override {
    content().SetText(kTitle, "选择时间");
    // Midnight is a time like any other: only a missing value means the present.
    DateTime base = _nowDateTime;
    if (start().dayTime) {
      base = TimeConvert::GetTimeByDayTime(*start().dayTime);
    } else if (start().time) {
      base = TimeConvert::GetTime(*start().time);
    }
    for (const auto& [index, unit, value] :
         {std::tuple{0, "{:02}时", base.hour()}, std::tuple{1, "{:02}分", base.minute()},
          std::tuple{2, "{:02}秒", base.second()}}) {
      wheel(index).SetRange(0, index == 0 ? 23 : 59, unit);
      wheel(index).SetValue(value);
    }
  }

  int chosenSeconds() { return wheel(0).value() * 3600 + wheel(1).value() * 60 + wheel(2).value(); }

  void OnClickConfirm() override {
    const std::int64_t chosen = chosenSeconds() * DateTime::kSecond;
    if (start().broadcast) {
      // By the phone's own clock: the next time that the day reaches the chosen time.
      const DateTime phone = Clock::o().WallTime();
      DateTime moment = phone.date().AddMillis(chosen);
      if (moment < phone) moment = moment.AddDays(1);
      Broadcast(CEventConsts::TimingBroadcast, moment);
      return Screens::Pop();
    }
    Timer& timer = edited();
    if (timer.repeat == Timer::kOnce) {
      timer.time = TimeConvert::GetTimeStamp(TimeConvert::GetTime(timer.time).date().AddMillis(chosen));
    } else {
      timer.dayTime = static_cast<int>(chosen);
    }
    Announce();
  }
};

}  // namespace

void BindTimerPickers() {
  BindScreen<SiderbarTimingCountView>(screen::CModuleSiderbarTimingCount, {"sidebar", "定时提醒-重复"});
  BindScreen<SiderbarTimingSetDateView>(screen::CModuleSiderbarTimingSetDate);
  BindScreen<SiderbarTimingSetTimeView>(screen::CModuleSiderbarTimingSetTime);
}

}  // namespace domovane
