/*
 * Turns temperatures and weather reports into the values that the screens draw.
 */
#include "home/screens/climate.h"

#include <algorithm>

#include "base/text.h"
#include "framework/assets/tables.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/weather.h"

namespace domovane {

// 15 degrees gives (15 + 10) / 50 = 0.5; readings beyond either end stay at 0 or 1.
double RingFill(double celsius) {
  return std::clamp((celsius + 10) / 50, 0.0, 1.0);
}

// A marker that is absent cuts nothing. The fraction is dropped, not rounded: "23.9" gives "23".
std::string WholePart(std::string_view reading) {
  for (const std::string_view end : {"℃", "°", "%", "."}) reading = reading.substr(0, reading.find(end));
  return std::string(text::Trim(reading));
}

WeatherPtr CurrentWeather() {
  return CDataRealTimeWeather::o().GetRealTimeWeatherByHomeId(CDataMainData::o().currentHomeId());
}

int WeatherKind(const DModelWeatherRealTime& report) {
  if (report.weatherType.empty()) return 0;
  const auto row = TableCenter::o().WeatherTable.Find(std::to_string(report.weatherType.front().weatherId));
  return row ? row->type : 0;
}

}  // namespace domovane
