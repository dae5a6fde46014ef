#include "home/model/history/monitor.h"

#include <algorithm>

#include "base/text.h"
#include "framework/tools/time_convert.h"
#include "home/model/consts.h"
#include "net/http_manager.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr char kStoreKey[] = "KDataMonitor";
constexpr double DModelSensor::*kQuantities[] = {&DModelSensor::temperature, &DModelSensor::humidity};

MonitorDic ReadRecentDays(const Json& stored) {
  const std::int64_t oldest = TimeConvert::GetTimeStamp(TimeConvert::Now().AddDays(-CDataMonitor::kDaysKept));
  MonitorDic days;
  for (const auto& member : json::Object(stored)) {
    const std::optional<std::int64_t> day = text::ToLong(member.key());
    if (!day) return {};
    if (*day >= oldest) ReadInto(member.value(), days[*day]);
  }
  return days;
}

Json WriteDays(const MonitorDic& days) {
  JsonObject stored;
  for (const auto& [day, sensors] : days) stored[std::to_string(day)] = ToJson(sensors);
  return stored;
}

// A value of exactly 0 is a missing one.
template <class Iterator>
void CarryOver(Iterator first, Iterator last) {
  for (const auto quantity : kQuantities) {
    double known = 0;
    for (Iterator hour = first; hour != last; ++hour) {
      double& value = (*hour).*quantity;
      if (value == 0) value = known;
      known = value;
    }
  }
}

}  // namespace

const SensorList* CDataMonitor::GetSensorDataList(DateTime day, const std::string& sensorID) {
  const auto sensors = Cache().find(TimeConvert::GetTimeStamp(day));
  if (sensors == Cache().end()) return nullptr;
  const auto hours = sensors->second.find(sensorID);
  return hours == sensors->second.end() ? nullptr : &hours->second;
}

void CDataMonitor::RequestMonitorData(DateTime day, const std::string& sensorID, DMonitorRoomType roomType) {
  if (!_requested.emplace(day, sensorID).second) return;

  const auto onReply = [this, day, sensorID,
                        user = CToolDataStore::o().currentUser()](const ResponseData<SensorList>& reply) {
    _requested.erase({day, sensorID});
    if (user != CToolDataStore::o().currentUser()) return;
    if (CNetReturn::NotFailed(reply) && reply.hasData)
      Store(day, sensorID, _CalAverageMonitorData(reply.data, day));
  };
  const bool hub = roomType == DMonitorRoomType::CenterBox;
  CHttpManager::o().Request<SensorList>(hub ? "getSensorDataHistory" : "getTSensorDataHistory",
                                        {{"startTime", TimeConvert::GetTimeStamp(day)},
                                         {"endTime", TimeConvert::GetTimeStamp(day.AddDays(1))},
                                         {hub ? "centerBoxId" : "terminalId", sensorID}},
                                        Bind(onReply), HttpMethod::Get, Busy::Shown);
}

int CDataMonitor::HoursBegun(DateTime day) {
  const std::int64_t elapsed = TimeConvert::Now().unixMillis() - day.unixMillis();
  return std::clamp<std::int64_t>((elapsed + DateTime::kHour - 1) / DateTime::kHour, 1, kHoursInDay);
}

SensorList CDataMonitor::_CalAverageMonitorData(const SensorList& readings, DateTime day) {
  const std::int64_t start = TimeConvert::GetTimeStamp(day);
  SensorList hours(HoursBegun(day));
  for (int hour = 0; hour < std::ssize(hours); ++hour) hours[hour].addTime = start + hour * DateTime::kHour;

  const auto hourOf = [start](const DModelSensor& reading) {
    return reading.addTime < start ? -1 : (reading.addTime - start) / DateTime::kHour;
  };
  for (auto run = readings.begin(), end = run; run != readings.end(); run = end) {
    const std::int64_t hour = hourOf(*run);
    end = std::find_if(run, readings.end(), [&](const DModelSensor& next) { return hourOf(next) != hour; });
    if (hour < 0 || hour >= std::ssize(hours)) continue;
    for (const auto quantity : kQuantities) {
      double sum = 0;
      std::for_each(run, end, [&](const DModelSensor& reading) { sum += reading.*quantity; });
      hours[hour].*quantity = sum / (end - run);
    }
  }

  CarryOver(hours.begin(), hours.end());
  CarryOver(hours.rbegin(), hours.rend());
  return hours;
}

MonitorDic& CDataMonitor::Cache() {
  if (!_monitorDic) _monitorDic = ReadRecentDays(LoadData(kStoreKey));
  return *_monitorDic;
}

void CDataMonitor::Store(DateTime day, const std::string& sensorID, SensorList hours) {
  Cache()[TimeConvert::GetTimeStamp(day)][sensorID] = std::move(hours);
  Broadcast(CDataConsts::KDataMonitor, Cache());
  SaveData([days = Cache()] { return WriteDays(days); }, kStoreKey);
}

}  // namespace domovane
