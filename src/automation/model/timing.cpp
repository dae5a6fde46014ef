/*
 * Lists a home's timers and carries one timer through editing. The edit works on _editModel while
 * _originalModel keeps the starting values, so IsModelChange can compare the two. What the timer
 * does lives apart, in CDataVoiceStudy; EditTiming joins that content with the schedule and sends
 * both as one request. Replies are checked against the current home or the open edit before they
 * take effect.
 */
#include "automation/model/timing.h"

#include <algorithm>
#include <tuple>

#include "automation/model/consts.h"
#include "base/date_time.h"
#include "base/log.h"
#include "editing/model/editing_state.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/tools/time_convert.h"
#include "home/model/cache/main_data.h"
#include "net/net_return.h"

namespace domovane {
namespace {

using Timer = DModelTimingModel;

// Monday comes first in both tables, so index plus one is the day number, 1 to 7.
constexpr std::string_view kChineseDays[] = {"一", "二", "三", "四", "五", "六", "日"};
constexpr std::string_view kEnglishDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The server takes the numbers as text.
JsonObject ScheduleOf(const Timer& timer) {
  // A timer not yet saved has no id and sends null.
  JsonObject schedule{{"_id", timer._id.empty() ? Json() : Json(timer._id)}, {"repeat", timer.repeat}};
  // A one-time timer sends an absolute time; repeating ones send dayTime, plus the day of the
  // month or week where the repeat needs it. Only the fields of the chosen repeat are sent, so
  // leftovers from another choice never reach the server.
  if (timer.repeat == Timer::kOnce) {
    schedule["time"] = std::to_string(timer.time);
  } else {
    schedule["dayTime"] = std::to_string(timer.dayTime);
  }
  if (timer.repeat == Timer::kEveryMonth) schedule["monthDay"] = std::to_string(timer.monthDay);
  if (timer.repeat == Timer::kEveryWeek) schedule["weekDay"] = std::to_string(timer.weekDay);
  return schedule;
}

}  // namespace

TimingPtr DModelTimingModel::CopyModel(const DModelTimingModel& model) {
  auto copy = std::make_shared<Timer>(model);
  // The struct copy would share the studyData pointer with the source, so the copy drops it.
  copy->studyData = nullptr;
  return copy;
}

void CDataTiming::OnExit() {
  _editModel = nullptr;
  // With no model open, a save still awaiting its answer no longer counts as the open edit.
  _originalModel = nullptr;
}

void CDataTiming::GetTimingList() {
  const std::string homeId = CDataMainData::o().currentHomeId();
  // Another house's timers, or another account's, are no list of this one, whatever the server answers.
  if (homeId != _listedHomeId) timingList.clear();
  _listedHomeId = homeId;
  Request<std::vector<TimingPtr>>(CAppRequestUrlConfig::getTimingList, {{"homeId", homeId}},
                                  Bind(&CDataTiming::OnList, homeId), Busy::Shown);
}

// A late answer for the home that the user has switched away from is not this home's list.
void CDataTiming::OnList(const std::string& homeId, const ResponseData<std::vector<TimingPtr>>& reply) {
  if (homeId != CDataMainData::o().currentHomeId()) return;
  if (!CNetReturn::NotFailed(reply)) return;
  // A reply without data keeps the present list but still broadcasts the refresh.
  if (reply.hasData) timingList = reply.data;
  Broadcast(CDataConsts::KDataTimingRefresh);
}

void CDataTiming::SetNewCount(int count) {
  _newCount = count;
  Broadcast(CDataConsts::KDataTimingCount);
}

void CDataTiming::RequestCount() {
  const auto onCount = [this](const ResponseData<JsonObject>& reply) {
    if (reply.ok()) SetNewCount(json::Int(reply.data, "count"));
  };
  Request<JsonObject>(CAppRequestUrlConfig::checkTiming, {}, Bind(onCount), Busy::Shown);
}

void CDataTiming::HasRead() {
  Request(CAppRequestUrlConfig::setAllTimingStateNormal, {}, Bind(&CDataTiming::SetNewCount, 0), Busy::Shown);
}

void CDataTiming::initAdd() {
  _originalModel = std::make_shared<Timer>();
  _originalModel->repeat = Timer::kOnce;
  // Starts at the present moment, so a one-time timer left untouched is soon in the past and
  // EditTiming refuses it: created at stamp 1000 and saved at 1060, it only shows the tip.
  _originalModel->time = TimeConvert::GetTimeStamp(TimeConvert::Now());
  _editModel = Timer::CopyModel(*_originalModel);
}

// Compares the schedule alone; changes to the actions or other fields do not count, and a missing
// model counts as unchanged.
bool CDataTiming::IsModelChange() const {
  const auto schedule = [](const Timer& timer) {
    return std::tie(timer.repeat, timer.time, timer.monthDay, timer.weekDay, timer.dayTime);
  };
  return _editModel && _originalModel && schedule(*_editModel) != schedule(*_originalModel);
}

void CDataTiming::EditTiming() {
  if (!_editModel) return;
  if (_editModel->repeat == Timer::kOnce &&
      _editModel->time < TimeConvert::GetTimeStamp(TimeConvert::Now())) {
    return Tips::Show(CDataStringConsts::SHOW_TIMING_SETTING);
  }
  // Prepared before BeginSave, so a timer without runnable actions returns with no save left
  // begun.
  std::optional<JsonObject> study = handleData();
  if (!study) return Tips::Show(CDataStringConsts::SHOW_SET_MATCH_CODE);

  if (!CDataVoiceStudy::o().BeginSave()) return;
  JsonObject timingData = ScheduleOf(*_editModel);
  timingData["studyData"] = std::move(*study);
  const std::string_view route =
      _editModel->_id.empty() ? CAppRequestUrlConfig::addTimingInfo : CAppRequestUrlConfig::editTimingInfo;
  // An answer that comes once the user has left this edit is not the save of the one open now, which it would
  // close: the list alone learns of it.
  const auto onSaved = [edit = _editModel](const Json& reply) {
    const bool open = CDataTiming::o().editModel() == edit;
    // Ends the save before success is checked, so a failed one can be tried again from the same
    // edit.
    if (open) CDataVoiceStudy::o().EndSave();
    if (!CNetReturn::Succeeded(reply)) return;
    if (!open) return CDataTiming::o().GetTimingList();
    Broadcast(CDataConsts::KDataEditTimingSuccess);
  };
  Request(route, {{"timingData", std::move(timingData)}}, Unowned(onSaved), Busy::Shown);
}

std::optional<JsonObject> CDataTiming::handleData() {
  CDataVoiceStudy& editing = CDataVoiceStudy::o();
  // KeepRunnableActions acts on the shared editing state, so it must come before SaveBody reads
  // that state.
  if (!editing.KeepRunnableActions()) {
    CLog::Debug(CDataStringConsts::SHOW_SET_MATCH_CODE);
    return std::nullopt;
  }
  return json::Object(editing.SaveBody(), "studyData");
}

std::string CDataTiming::GetChDay(int day) {
  // Day 3 gives 三; anything outside 1 to 7 gives an empty string.
  return std::string(day >= 1 && day <= std::ssize(kChineseDays) ? kChineseDays[day - 1] : "");
}

int CDataTiming::GetIntWeek(std::string_view text) {
  const auto found = std::ranges::find(kEnglishDays, text);
  // "Wed" sits at index 2 and gives 3; 0 means no match, and the match is exact in case and
  // spelling.
  return found == std::end(kEnglishDays) ? 0 : static_cast<int>(found - kEnglishDays) + 1;
}

bool CDataTiming::IsLeepYear(int year) {
  return DateTime::DaysInMonth(year, 2) == 29;
}

}  // namespace domovane
