// The parts of the sensor history screen: its curves, the buttons with the current readings, the dates.
#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "framework/view/node.h"
#include "home/model/records/readings.h"

namespace domovane {

// Temperature or humidity.
struct Quantity {
  double DModelSensor::*value;
  const char* unit;
  const char* line;
  const char* button;
  // The ends of the button's level bar.
  double low;
  double high;
};

inline constexpr Quantity kQuantities[] = {
    {&DModelSensor::temperature, "℃", "temperatureLine", "temperatureButton", -20, 40},
    {&DModelSensor::humidity, "%", "humidityLine", "humidityButton", 0, 100},
};

// "1,234.5"
std::string WithOneDecimal(double value);

// One quantity's hourly curve. A day in progress fills only the part of the width that has begun.
class MonitorLineScript : public ui::Polyline {
 public:
  // `hours` must not be empty.
  void RefreshWithData(const std::vector<DModelSensor>& hours, const Quantity& quantity);
  void SetHighlighted(bool highlighted) { Set("highlighted", highlighted); }

  // The value at a fraction of the height, from the foot.
  double ValueAt(double fraction) const { return _min + (_max - _min) * fraction; }

 private:
  float _min = 0;
  float _max = 0;
};

class MonitorTypebutton : public QELButton {
 public:
  // Either reading may be null.
  void RefreshWithSensor(const Quantity& quantity, const DModelSensor* now, const DModelSensor* before);
};

enum class MonitorDateItemType { Left, Middle, Right };

// A date over its stretch of a dotted ruler.
class MonitorDateItem : public QELNode {
 public:
  static constexpr double kWidth = 150;

  void RefreshWithDate(DateTime date, MonitorDateItemType type);
  // `distance` is from this item's centre to the strip's.
  void Fade(double distance);
};

}  // namespace domovane
