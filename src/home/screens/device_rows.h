// The rows that tell of a device's firmware and signal: on its information page and on a hub's or a unit's
// page, and, for the signal, on the installer's list.
#pragma once

#include "home/model/services/device_version.h"
#include "platform/ui/component.h"

namespace domovane {

// A line of firmware: the part that it shows, the row that shows it, and the children inside the row.
struct VersionRow {
  const char* part;  // "main", "zigbee" or "wifi"
  const char* row;
  const char* title;
  const char* devicetype = nullptr;  // What the update page is told; without one the row only shows.
  const char* titleText = "title";
  const char* statusText = "status";
  const char* point = "point";  // Shown while a newer version waits.
};

// Gives the row its name.
void ShowVersionTitle(ui::Component& page, const VersionRow& row);
// What the row says of its part, and its point. Words that come out empty leave the row's own.
void ShowVersion(ui::Component& page, const VersionRow& row, const DModelDeviceVersionInfo& part,
                 const VersionWording& wording);
// The words alone, as a progress push changes them.
void ShowVersionState(ui::Component& page, const VersionRow& row, const DModelDeviceVersionInfo& part,
                      const VersionWording& wording);

// How well a device hears its Wi-Fi, from the rssi that it reports, in dBm: bars from 0 to 5 and a word.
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

// A signal's children: the bars, whose controller "c1" has a page for each count, and the word.
struct SignalRow {
  const char* bars;
  const char* word;
};

void ShowSignalGrade(ui::Component& page, const SignalRow& row, int rssi);

}  // namespace domovane
