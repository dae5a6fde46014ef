// What an air conditioner's code set allows, and so where each key of its panel leads.
#pragma once

#include <array>
#include <optional>

#include "home/model/records/code_library.h"

namespace domovane {

// A mode is 0 automatic, 1 cool, 2 heat, 3 fan or 4 dry. Any other has the ranges that all start with.
class AirRanges {
 public:
  static constexpr int kModes = 5;

  // Modes that the library leaves out keep their ranges.
  void Take(const DModelKKTempratureData& library);

  bool HasTemperature(int mode) const;
  // One degree up or down. Nothing at the end of the range; the same where the mode has no such end.
  std::optional<int> Warmer(int mode, int temperature) const;
  std::optional<int> Cooler(int mode, int temperature) const;

  int FirstWind(int mode) const { return Of(mode).firstWind; }
  int NextWind(int mode, int wind) const;

  static int NextMode(int mode);
  // Skips the modes that the library does not list, unless it lists none.
  int NextListedMode(int mode) const;

 private:
  // Temperatures of 0 mean that there is none to set.
  struct Range {
    int minTemperature = 16;
    int maxTemperature = 30;
    int firstWind = 0;
    int lastWind = 3;
  };

  Range Of(int mode) const;

  std::array<Range, kModes> _ranges;
  std::array<bool, kModes> _listed = {};
};

}  // namespace domovane
