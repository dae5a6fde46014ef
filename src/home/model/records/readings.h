// What is measured indoors by hubs and units, and reported about the weather outside.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/record.h"

namespace domovane {

struct DModelSensor {
  double temperature = 0;
  double humidity = 0;
  std::int64_t addTime = 0;
  std::string centerBoxId;  // For a hub's reading.
  std::string terminalId;   // For a unit's.
};
BOOST_DESCRIBE_STRUCT(DModelSensor, (), (temperature, humidity, addTime, centerBoxId, terminalId))
using SensorPtr = std::shared_ptr<DModelSensor>;

struct DModelWeatherType {
  std::string name;
  std::int64_t timestamp = 0;
  int type = 0;
  int weatherId = 0;  // As text, a key of the weather table.
};
BOOST_DESCRIBE_STRUCT(DModelWeatherType, (), (name, timestamp, type, weatherId))

struct DModelWeatherRealTime {
  std::string wind_direction;
  std::string wind_strength;
  std::string humidity;  // May carry "%".
  std::string temp;      // May carry "℃", as may the day's extremes.
  std::string city;
  int pm = 0;
  int AQI = 0;
  std::string homeId;
  std::string floorId;
  std::string weather;
  std::vector<DModelWeatherType> weatherType;  // The first decides the picture.
  std::string temperatureMax;
  std::string temperatureMin;
};
BOOST_DESCRIBE_STRUCT(DModelWeatherRealTime, (),
                      (wind_direction, wind_strength, humidity, temp, city, pm, AQI, homeId, floorId, weather,
                       weatherType, temperatureMax, temperatureMin))
using WeatherPtr = std::shared_ptr<DModelWeatherRealTime>;

}  // namespace domovane
