/*
 * Holds the weekly timers of one air conditioner at a time, as a map from timer id to timer,
 * together with the id of that device. Entering restores both from storage, and requestList then
 * asks the server for the current list. Accepted changes pass through SetStudyDic, which replaces
 * the map, tells the listeners and saves. Replies are checked against the present state first,
 * since they may arrive after the device has changed.
 */
#include <fmt/format.h>

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "net/net_return.h"
#include "panels/climate/ducted_timers.h"

namespace domovane {
namespace {

using Limit = DModelStudyFilterItem;

// Beside the map, which keeps the format it always had: the device that it was listed for.
constexpr char kListedDevice[] = "KDataAirDutedTimerDevice";

constexpr std::pair<int, const char*> kNamedWeeks[] = {
    {Limit::kEveryDay, "每天 "},
    {Limit::kWeekend, "周末 "},
    {Limit::kMondayToFriday, "周一到周五 "},
};

}  // namespace

void CDataAirDuctedTimer::OnEnter(const Param&) {
  _studyDic = LoadData<Dictionary>(CDataConsts::KDataAirDutedTimer).value_or(Dictionary());
  _deviceId = LoadData<std::string>(kListedDevice).value_or("");
}

void CDataAirDuctedTimer::OnExit() {
  _studyDic.clear();
  // With the id emptied, a list reply that arrives after leaving no longer matches its device and
  // is dropped by OnList. The saved copy is untouched.
  _deviceId.clear();
  _deleting.clear();
}

void CDataAirDuctedTimer::requestList(const std::string& deviceId) {
  // Another air conditioner's timers are not this one's to show, edit or delete.
  if (deviceId != _deviceId) {
    _deviceId = deviceId;
    _studyDic.clear();
    // Listeners see the emptied list at once, but it is not saved; storage changes when a reply is
    // accepted.
    Broadcast(CDataConsts::KDataAirDutedTimer, _studyDic);
  }
  Request<DModelStudyList>(CAppRequestUrlConfig::getAirconditionDuctedTiming, {{"deviceId", deviceId}},
                           Bind(&CDataAirDuctedTimer::OnList, deviceId), Busy::Shown);
}

void CDataAirDuctedTimer::OnList(const std::string& deviceId, const ResponseData<DModelStudyList>& reply) {
  if (!CNetReturn::NotFailed(reply) || !reply.data.studyList || deviceId != _deviceId) return;
  Dictionary timers;
  for (const StudyPtr& timer : *reply.data.studyList) {
    if (timer && !timer->_id.empty()) timers.insert_or_assign(timer->_id, timer);
  }
  SetStudyDic(std::move(timers));
}

void CDataAirDuctedTimer::SetStudyDic(Dictionary data) {
  _studyDic = std::move(data);
  Broadcast(CDataConsts::KDataAirDutedTimer, _studyDic);
  SaveData(_studyDic, CDataConsts::KDataAirDutedTimer);
  // The id is saved along with the map, because OnEnter restores the two as a pair and requestList
  // uses the id to tell whether the map still applies.
  SaveData(_deviceId, kListedDevice);
}

void CDataAirDuctedTimer::SetSingleData(const StudyPtr& timer) {
  if (!timer || timer->_id.empty()) return;
  Dictionary timers = _studyDic;
  timers.insert_or_assign(timer->_id, timer);
  SetStudyDic(std::move(timers));
}

void CDataAirDuctedTimer::DeleteSingleData(const std::string& studyId) {
  if (!_studyDic.contains(studyId)) return;
  Dictionary timers = _studyDic;
  timers.erase(studyId);
  SetStudyDic(std::move(timers));
}

void CDataAirDuctedTimer::RequestDelete(const std::string& timerId, const std::string& deviceId) {
  // The insertion fails while a deletion of the same timer is pending, so a second tap sends
  // nothing.
  if (!_deleting.insert(timerId).second) return;
  Request(CAppRequestUrlConfig::deleteAirconditionDuctedTiming,
          {{"timerId", timerId}, {"deviceId", deviceId}}, Bind(&CDataAirDuctedTimer::OnDeleted, timerId),
          Busy::Shown);
}

void CDataAirDuctedTimer::OnDeleted(const std::string& timerId, const Json& reply) {
  // The id is released before the result is checked, so a refused deletion can be tried again.
  _deleting.erase(timerId);
  if (!CNetReturn::Succeeded(reply)) return;
  DeleteSingleData(timerId);
  Tips::Show(CDataStringConsts::SHOW_REMOVED_OPERATION);
}

std::vector<StudyPtr> CDataAirDuctedTimer::GetListData() const {
  std::vector<StudyPtr> timers;
  for (const auto& [id, timer] : _studyDic) timers.push_back(timer);
  return timers;
}

std::string CDataAirDuctedTimer::getWeekText(int weekday) {
  return Limit::WeekText(weekday, kNamedWeeks);
}

std::string CDataAirDuctedTimer::getTimeText(int startTime) {
  // The time is in seconds from midnight: 27000 gives 7 hours and 450 - 420 = 30 minutes, shown as
  // "07:30". Odd seconds are dropped.
  const int hours = startTime / 3600;
  const int minutes = startTime / 60 - hours * 60;
  return fmt::format("{:02}:{:02}", hours, minutes);
}

}  // namespace domovane
