// How well a unit or a bridge hears its Wi-Fi, from the rssi it reports, in dBm: bars from 0 to 5 and a word.
#pragma once

namespace domovane {

struct SignalGrade {
  int bars = -1;  // None leaves the bars as they were.
  const char* text = "";
};

// No reading (0) shows "--"; a positive one, which no radio reports, shows nothing.
constexpr SignalGrade GradeOfRssi(int rssi) {
  if (rssi > 0) return {};
  if (rssi == 0) return {0, "--"};
  if (rssi >= -50) return {5, "很強"};
  if (rssi >= -60) return {4, "较强"};
  if (rssi >= -70) return {3, "一般"};
  if (rssi >= -80) return {2, "较差"};
  return {1, "很差"};
}

}  // namespace domovane
