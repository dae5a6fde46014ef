// The latest outdoor weather of each of the user's houses.
//
// Raises KDataWeatherRealTime with the std::vector<WeatherPtr> of each push.
#pragma once

#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/records/readings.h"

namespace domovane {

// The kinds of weather that have a picture: the `type` column of the weather table.
class CDataWeather : public CUserDataModule<CDataWeather> {
 public:
  static constexpr int TYPE_SUN = 1;
  static constexpr int TYPE_CLOUD = 2;
  static constexpr int TYPE_RAIN = 3;
  static constexpr int TYPE_SNOW = 4;

  CDataWeather() : CUserDataModule("CDataWeather") {}

  int type = TYPE_SUN;
};

class CDataRealTimeWeather : public CUserDataModule<CDataRealTimeWeather> {
 public:
  CDataRealTimeWeather() : CUserDataModule("CDataRealTimeWeather") {}

  // Null for a house without a report.
  WeatherPtr GetRealTimeWeatherByHomeId(const std::string& homeId) const {
    return _realTimeWeather.Get(homeId);
  }

 private:
  void OnEnter(const Param&) override;
  void OnExit() override { _realTimeWeather.clear(); }
  void OnWeather(const Json& body);
  void Keep(const std::vector<WeatherPtr>& reports);

  QELDictionary<std::string, WeatherPtr> _realTimeWeather;
};

}  // namespace domovane
