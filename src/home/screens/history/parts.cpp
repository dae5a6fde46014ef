/*
 * Turns hourly readings into curve points, button texts and a date strip that fades away from its
 * centre. A curve first settles its own scale in whole units, and the axis labels read that scale
 * back through ValueAt(), so they must be refreshed after the curve. Numbers are clamped before
 * they are rounded or stored as floats.
 */
#include "home/screens/history/parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "home/model/history/monitor.h"

namespace domovane {
namespace {

// Far beyond any real reading, and small enough that a float still tells a value from the next.
constexpr double kWildestValue = 99'999;
constexpr double kSmallestChange = 0.1;

constexpr int kDots = 6;
constexpr int kCentreDot = 3;
constexpr double kDotSpacing = MonitorDateItem::kWidth / kDots;

double Tamed(double value) {
  return std::clamp(value, -kWildestValue, kWildestValue);
}

// Falls evenly with distance in either direction: 1 at the centre, 0.5 at 150, and 0.1 from 270
// on.
double AlphaAt(double distance) {
  return std::max(1 - std::abs(distance) / (2 * MonitorDateItem::kWidth), 0.1);
}

std::string Dot(int index) {
  return fmt::format("point{}", index);
}

}  // namespace

std::string WithOneDecimal(double value) {
  // Rounding to whole tenths first keeps carry and sign right: 1234.46 becomes 12345 tenths,
  // "1,234.5", and -0.04 becomes "0.0" without a minus.
  const long tenths = std::lround(Tamed(value) * 10);
  return fmt::format("{}{}.{}", tenths < 0 ? "-" : "", fmt::group_digits(std::abs(tenths) / 10),
                     std::abs(tenths) % 10);
}

void MonitorLineScript::RefreshWithData(const std::vector<DModelSensor>& hours, const Quantity& quantity) {
  std::vector<float> values;
  for (const DModelSensor& hour : hours) values.push_back(Tamed(hour.*quantity.value));
  // The scale reaches past the readings to whole numbers, so even a flat curve has height: all at
  // 20 gives 19 to 21, all at 20.3 gives 20 to 21.
  _min = std::ceil(std::ranges::min(values)) - 1;
  _max = std::floor(std::ranges::max(values)) + 1;

  const int count = std::ssize(values);
  // Twelve hours span half the width with 11 gaps. A single hour would have none, so the divisor
  // is at least 1.
  const double step = width() * count / CDataMonitor::kHoursInDay / std::max(count - 1, 1);
  std::vector<ui::Point> points;
  for (int hour = 0; hour < count; ++hour)
    points.push_back({step * hour, height() * (_max - values[hour]) / (_max - _min)});
  SetPoints(points);
}

void MonitorTypebutton::RefreshWithSensor(const Quantity& quantity, const DModelSensor* now,
                                          const DModelSensor* before) {
  // Without a reading the bar rests halfway, at 50.
  const double value = now ? now->*quantity.value : (quantity.low + quantity.high) / 2;
  SetText("valueText", now ? WithOneDecimal(value) : "--");
  Child<ui::Progress>("progress").SetValue((value - quantity.low) / (quantity.high - quantity.low) * 100);

  const double earlier = now && before ? before->*quantity.value : 0;
  const double delta = value - earlier;
  // An earlier value of 0 stands for no reading, and hides the change.
  const bool changed = earlier != 0 && std::abs(delta) >= kSmallestChange;
  SetText("deltaText", WithOneDecimal(delta) + text("unitText"));
  SetVisible("deltaText", changed);
  SetVisible("arrowUp", changed && delta > 0);
  SetVisible("arrowDown", changed && delta < 0);
}

void MonitorDateItem::RefreshWithDate(DateTime date, MonitorDateItemType type) {
  SetText("title", date.Format("MM.dd"));
  const int first = type == MonitorDateItemType::Left ? kCentreDot : 0;
  const int last = type == MonitorDateItemType::Right ? kCentreDot : kDots - 1;
  for (int dot = 0; dot < kDots; ++dot) SetVisible(Dot(dot), first <= dot && dot <= last);
}

void MonitorDateItem::Fade(double distance) {
  ui::Object& title = Child("title");
  title.SetAlpha(AlphaAt(distance));
  title.SetScale(1 + 0.2 * std::max(1 - std::abs(distance) / kWidth, 0.0));
  // Each dot fades by its own place: dot 5 lies 50 to the right of the item's centre.
  for (int dot = 0; dot < kDots; ++dot)
    Child(Dot(dot)).SetAlpha(AlphaAt((dot - kCentreDot) * kDotSpacing - distance));
}

}  // namespace domovane
