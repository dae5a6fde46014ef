// The Wi-Fi water heater: power, the water temperature in half degrees while it heats, and a timed start.
#include <fmt/format.h>

#include "panels/base/property_panel.h"
#include "panels/bath/install.h"

namespace domovane::bath {
namespace {

using Device = const DModelMainDeviceInfo&;

// As the stepper counts it, which works while "status" is 1 or more.
bool Heats(Device heater) {
  return heater.GetPropertyInt("status") >= 1;
}

// Only a heater that runs knows how warm its water is.
std::string WaterNow(Device heater) {
  return Heats(heater) ? fmt::format("当前温度{:.1f}℃", heater.GetPropertyFloat("curTemp")) : "";
}

constexpr PropertyKey kKeys[] = {{"status"}};
constexpr PropertyText kTexts[] = {{"curTemp", WaterNow}};
constexpr PropertyShown kShown[] = {
    {"clean", [](Device heater) { return heater.GetPropertyInt("clean") == 1; }},
    {"timing", [](Device heater) { return !Heats(heater); }},
};

constexpr PropertyPanel WaterHeater_yldsView{
    .keys = kKeys,
    .texts = kTexts,
    .stepper = PropertyStepper{.lowest = 30,
                               .highest = 42,
                               .whenMissing = 38,
                               .step = 0.5,
                               .decimals = 1,
                               .onlyWhile = "status",
                               .whenIdle = "----"},
    .titledByDevice = true,
    .shown = kShown,
    .timedStart = PropertyTimedStart{},
};

}  // namespace

// The time picker that the timed start opens lies in "sidebar".
void BindWaterHeater() {
  BindPanel<PropertyPanelView>(screen::CModuleWaterHeater_ylds,
                               {"electronics-waterHeater", "waterHeater_ylds",
                                SenderRow{"CDataWaterHeater_ylds", "KDataWaterHeater_ylds"}, "sidebar"},
                               WaterHeater_yldsView);
}

}  // namespace domovane::bath
