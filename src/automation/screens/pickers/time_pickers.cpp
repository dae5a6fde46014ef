// The pickers of times of day for automations: the time limit with its days, the range of the day on four
// wheels, and one time on two. Times are seconds after midnight, in whole minutes.

#include "automation/model/consts.h"
#include "base/log.h"
#include "editing/model/editing_state.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/wheel.h"

namespace domovane {
namespace {

// The frame that holds the wheels, which is scaled as a whole, and the switch of a time limit.
constexpr char kWheels[] = "n15";
constexpr char kSwitch[] = "n12";

using Limit = DModelStudyFilterItem;

constexpr int kHour = 3600;
constexpr int kMinute = 60;

struct WeekEntry {
  int value;
  const char* name;
};

constexpr WeekEntry kWeekEntries[] = {
    {1, "周日"},
    {2, "周一"},
    {4, "周二"},
    {8, "周三"},
    {16, "周四"},
    {32, "周五"},
    {64, "周六"},
    {Limit::kEveryDay, "无限制"},
    {Limit::kLegalWorkdays, "法定工作日（智能跳过节假日）"},
    {Limit::kLegalHolidays, "法定节假日（智能跳过工作日）"},
};

// The wheels grow and shrink with the stage's height, to two decimals.
double WheelScale() {
  return (CApplicationConfig::o().STAGE_HEIGHT * 100 / CApplicationConfig::DESIGN_HEIGHT) / 100.0;
}

void ShowSeconds(Wheel& hours, Wheel& minutes, int seconds) {
  hours.SetValue(seconds / kHour);
  minutes.SetValue(seconds / kMinute - seconds / kHour * kMinute);
}

int SecondsOf(const Wheel& hours, const Wheel& minutes) {
  return hours.value() * kHour + minutes.value() * kMinute;
}

// "增加限制": leaving it, by whichever way, hands the limit to the open editor. It has no confirm button.
class TimeLimitView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { _data = ParamAs<StudyFilterPtr>(param); }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataTimeSelect, Bind(&TimeLimitView::OnTimeSelect));
    AddGlobalEventListener(CDataConsts::KDataWeekSelect, Bind(&TimeLimitView::OnWeekSelect));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    for (const char* part : {"week", "time"}) {
      SetPage(std::string(part) + "/c1", "set");
      SetText(std::string(part) + "/status", "无限制");
    }
    OnClick("week", Bind(&TimeLimitView::OnWeekClick));
    OnClick("time", Bind([this] {
              Screens::Enter(screen::CModuleTimeSelect, TimeRange{_startTime, _endTime});
            }));
  }

  void InitData() override {
    if (!_data) return;
    _startTime = _data->starttime;
    _endTime = _data->endtime;
    _weekday = _data->weekday;
    SetText("week/status", CDataVoiceStudy::getWeekText(_weekday));
    SetText("time/status", CDataVoiceStudy::getTimeText(_startTime, _endTime));
  }

  void OnWeekClick() {
    CLog::Debug("week=" + std::to_string(_weekday) + "  " + std::to_string(_weekday & Limit::kLegalWorkdays));
    CheckListParam choices{.list = {}, .title = "选择星期"};
    for (const WeekEntry& entry : kWeekEntries) {
      const bool ticked = entry.value != Limit::kEveryDay && (_weekday & entry.value) == entry.value;
      choices.list.push_back({entry.value, entry.name, ticked});
    }
    Screens::Enter(screen::CModuleWeekSelected, std::move(choices));
  }

  void OnTimeSelect(const EventContext& event) {
    const auto range = event.Data<TimeRange>();
    _startTime = range.startTime;
    _endTime = range.endTime;
    CLog::Debug("startTime=" + std::to_string(_startTime));
    SetText("time/status", CDataVoiceStudy::getTimeText(_startTime, _endTime));
  }

  void OnWeekSelect(const EventContext& event) {
    _weekday = SumOfSelected(event.Data<CheckList>());
    CLog::Debug("weekday=" + std::to_string(_weekday));
    SetText("week/status", CDataVoiceStudy::getWeekText(_weekday));
  }

  void OnDispose() override {
    CLog::Debug("weekday=" + std::to_string(_weekday));
    Broadcast(CDataConsts::KDataTimeLimit, TimeLimit{_startTime, _endTime, _weekday});
  }

  StudyFilterPtr _data;
  int _startTime = 0;
  int _endTime = 0;
  int _weekday = Limit::kEveryDay;
};

// "时间限制": a start and an end, or no time limit at all.
class TimeSelectView : public QELSuperScene {
  void InitView() override {
    Child(kWheels).SetScale(WheelScale());
    for (Wheel* hours : {&_startHour, &_endHour}) hours->SetRange(0, 23, "{}时");
    for (Wheel* minutes : {&_startMin, &_endMin}) minutes->SetRange(0, 59, "{}分");
    OnClick(kSwitch, Bind(&TimeSelectView::OnSwitchClick));
    OnClick("back_btn", Screens::Pop);
    OnClick("confirmButton", Bind(&TimeSelectView::OnSubmit));
  }

  void InitData() override {
    const TimeRange range = EnterParam<TimeRange>();
    ShowSwitch(range.startTime != range.endTime);
    if (!_switchOn) _unlimited = range;
    ShowSeconds(_startHour, _startMin, range.startTime);
    ShowSeconds(_endHour, _endMin, range.endTime);
  }

  void ShowSwitch(bool on) {
    _switchOn = on;
    SetPage("c1", on ? "on" : "off");
    SetSelected(kSwitch, on);
  }

  // Turned on, the range starts from midnight to midnight; turned off, it is midnight alone.
  void OnSwitchClick() {
    ShowSwitch(!_switchOn);
    _unlimited = {};
    if (!_switchOn) return;
    for (Wheel* wheel : {&_startHour, &_startMin, &_endHour, &_endMin}) wheel->SetValue(0);
  }

  void OnSubmit() {
    const TimeRange range =
        _switchOn ? TimeRange{SecondsOf(_startHour, _startMin), SecondsOf(_endHour, _endMin)} : _unlimited;
    Broadcast(CDataConsts::KDataTimeSelect, range);
    Screens::Pop();
  }

  Wheel& _startHour = Child<Wheel>("n15/n15");
  Wheel& _startMin = Child<Wheel>("n15/n16");
  Wheel& _endHour = Child<Wheel>("n15/n20");
  Wheel& _endMin = Child<Wheel>("n15/n21");
  bool _switchOn = false;
  // What an unlimited range is handed back as: two equal times.
  TimeRange _unlimited;
};

// "时间选择": one time of day.
class SelectTimeView : public QELSuperScene {
  void InitView() override {
    Child(kWheels).SetScale(WheelScale());
    _hours.SetRange(0, 23, "{}时");
    _minutes.SetRange(0, 59, "{}分");
    OnClick("back_btn", Screens::Pop);
    OnClick("confirmButton", Bind([this] {
              Broadcast(CDataConsts::KDataSelectTime, TimeRange{.startTime = SecondsOf(_hours, _minutes)});
              Screens::Pop();
            }));
  }

  void InitData() override { ShowSeconds(_hours, _minutes, EnterParam<TimeRange>().startTime); }

  Wheel& _hours = Child<Wheel>("n15/n15");
  Wheel& _minutes = Child<Wheel>("n15/n16");
};

}  // namespace

void BindTimePickers() {
  BindScreen<TimeLimitView>(screen::CModuleTimeLimit, {"voice", "增加限制"});
  BindScreen<TimeSelectView>(screen::CModuleTimeSelect, {"voice", "时间限制"});
  BindScreen<SelectTimeView>(screen::CModuleSelectTime, {"common", "时间选择"});
}

}  // namespace domovane
