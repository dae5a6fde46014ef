// The hourly temperature and humidity of each hub and unit over the last ten days, fetched a day at a time.
//
// Raises KDataMonitor, with the MonitorDic, whenever a day arrives.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "base/date_time.h"
#include "framework/store/data_module.h"
#include "home/model/records/readings.h"

namespace domovane {

// A floor is measured by its hub, a room by its unit.
enum class DMonitorRoomType { CenterBox, Terminal };

using SensorList = std::vector<DModelSensor>;
// By the time stamp of a day's midnight, then by the sensor's id.
using MonitorDic = std::map<std::int64_t, std::map<std::string, SensorList>>;

class CDataMonitor : public CUserDataModule<CDataMonitor> {
 public:
  static constexpr int kDaysKept = 10;
  static constexpr int kHoursInDay = 24;

  CDataMonitor() : CUserDataModule("CDataMonitor") {}

  const MonitorDic& monitorDic() { return Cache(); }
  // Null when that day of that sensor has not been fetched.
  const SensorList* GetSensorDataList(DateTime day, const std::string& sensorID);
  // Does nothing while the same request is still out.
  void RequestMonitorData(DateTime day, const std::string& sensorID, DMonitorRoomType roomType);

  // How many records a day has by now: from 1 to 24.
  static int HoursBegun(DateTime day);
  // One record for each hour begun. An hour without readings repeats its neighbour.
  static SensorList _CalAverageMonitorData(const SensorList& readings, DateTime day);

 private:
  void OnEnter(const Param&) override { _monitorDic.reset(); }
  void OnExit() override { _monitorDic.reset(); }

  MonitorDic& Cache();
  void Store(DateTime day, const std::string& sensorID, SensorList hours);

  std::optional<MonitorDic> _monitorDic;  // Loaded on first use.
  std::set<std::pair<DateTime, std::string>> _requested;
};

}  // namespace domovane
