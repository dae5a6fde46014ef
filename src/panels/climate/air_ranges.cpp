/*
 * Keeps temperature and wind limits for five modes and works out the value that a key press leads
 * to. Take fills the limits and the list of offered modes from a code library; the stepping
 * methods then read them without changing anything. Lookups of limits go through Of, which gives
 * an unknown mode the default range.
 */
#include "panels/climate/air_ranges.h"

#include "base/text.h"

namespace domovane {
namespace {

bool IsMode(int mode) {
  return mode >= 0 && mode < AirRanges::kModes;
}

}  // namespace

void AirRanges::Take(const DModelKKTempratureData& library) {
  constexpr Range kUsual;
  // A remote with single keys has no ranges of its own.
  const bool singleKeys = library.type == "1";
  if (singleKeys) {
    for (Range& range : _ranges) {
      range.minTemperature = kUsual.minTemperature;
      range.maxTemperature = kUsual.maxTemperature;
    }
  }

  _listed = {};
  for (const DModelKKTemprature& entry : library.modes) {
    const int mode = text::ToInt(entry.id).value_or(-1);
    if (!IsMode(mode)) continue;
    _listed[mode] = true;
    if (singleKeys) continue;

    // A list of one or two temperatures counts as none and stores 0 for both ends. Otherwise the
    // first and last entries become the limits, so the list must ascend.
    const bool settable = entry.temperature.size() > 2;
    _ranges[mode] = {.minTemperature = settable ? entry.temperature.front() : 0,
                     .maxTemperature = settable ? entry.temperature.back() : 0,
                     .firstWind = entry.speed.empty() ? kUsual.firstWind : entry.speed.front(),
                     .lastWind = entry.speed.empty() ? kUsual.lastWind : entry.speed.back()};
  }
}

AirRanges::Range AirRanges::Of(int mode) const {
  return IsMode(mode) ? _ranges[mode] : Range{};
}

bool AirRanges::HasTemperature(int mode) const {
  return Of(mode).minTemperature != 0 || Of(mode).maxTemperature != 0;
}

std::optional<int> AirRanges::Warmer(int mode, int temperature) const {
  const int limit = Of(mode).maxTemperature;
  if (limit == 0) return temperature;
  return temperature < limit ? std::optional(temperature + 1) : std::nullopt;
}

std::optional<int> AirRanges::Cooler(int mode, int temperature) const {
  const int limit = Of(mode).minTemperature;
  if (limit == 0) return temperature;
  return temperature > limit ? std::optional(temperature - 1) : std::nullopt;
}

int AirRanges::NextWind(int mode, int wind) const {
  return wind < Of(mode).lastWind ? wind + 1 : FirstWind(mode);
}

int AirRanges::NextMode(int mode) {
  // The remainder is taken before adding, so a large mode cannot overflow: 4 leads to 0, and 7 to
  // 3.
  return mode < 0 ? 0 : (mode % kModes + 1) % kModes;
}

int AirRanges::NextListedMode(int mode) const {
  int next = mode;
  // Five tries end on the starting mode itself, so from 2 with nothing but 2 listed, the answer is
  // 2.
  for (int tried = 0; tried < kModes; ++tried) {
    next = NextMode(next);
    if (_listed[next]) return next;
  }
  return NextMode(mode);
}

}  // namespace domovane
