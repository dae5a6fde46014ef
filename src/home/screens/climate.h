// How the home's screens show temperatures and the weather.
#pragma once

#include "home/model/records/readings.h"

namespace domovane {

// Warm is drawn red, anything below it blue.
inline bool IsWarm(double celsius) {
  return celsius >= 20;
}

// A temperature's ring runs from -10 to 40 degrees.
double RingFill(double celsius);

// A reported value without its unit and its fraction: "23.5℃" gives "23".
std::string WholePart(std::string_view reading);

// The current house's report, or null.
WeatherPtr CurrentWeather();
// One of CDataWeather's kinds; 0 when the report names none that is known.
int WeatherKind(const DModelWeatherRealTime& report);

}  // namespace domovane
