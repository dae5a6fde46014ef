// How the common bath-heater panel differs by model and edition.
#pragma once

#include <string_view>

namespace domovane {

// What the two heating stages are called.
struct HeatLabels {
  std::string_view strong;
  std::string_view weak;
};

struct HeaterVariant {
  std::string_view layout;  // The component of the key tab.
  HeatLabels described;     // In the descriptions of the presets.
  HeatLabels recorded;      // In their records.
};

class HeaterModel;

// That of a heater's model and edition.
const HeaterVariant& HeaterVariantOf(const HeaterModel& heater);
// That of the heater which CDataYuba holds.
const HeaterVariant& CurrentHeaterVariant();

}  // namespace domovane
