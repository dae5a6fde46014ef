#include "home/model/cache/weather.h"

#include "base/log.h"
#include "framework/consts/net_msg_consts.h"
#include "home/model/consts.h"

namespace domovane {

void CDataRealTimeWeather::OnEnter(const Param&) {
  AddNetListener(CNetMsgConsts::onWeatherRealTime, Bind(&CDataRealTimeWeather::OnWeather));
  AddNetListener(CNetMsgConsts::onWeatherWarning, [] {});  // Expected, but not shown anywhere.
  Keep(FromJson<std::vector<WeatherPtr>>(LoadData(CDataConsts::KDataWeatherRealTime)));
}

void CDataRealTimeWeather::OnWeather(const Json& body) {
  CLog::Debug("==============weather change=====>>>");
  std::vector<WeatherPtr> reports;
  if (!ReadInto(json::Get(body, "weather"), reports)) return;

  SaveData(reports, CDataConsts::KDataWeatherRealTime);
  Keep(reports);
  Broadcast(CDataConsts::KDataWeatherRealTime, reports);
}

void CDataRealTimeWeather::Keep(const std::vector<WeatherPtr>& reports) {
  for (const WeatherPtr& report : reports) {
    if (!report->homeId.empty()) _realTimeWeather.insert_or_assign(report->homeId, report);
  }
}

}  // namespace domovane
