// The heated towel rack: four switches, heating or drying, and a target temperature that the rack bounds.
#include <limits>

#include "panels/base/property_panel.h"
#include "panels/bath/install.h"

namespace domovane::bath {
namespace {

using enum PropertyKey::Tap;
using enum PropertyKey::Page;

// A mode key selects its mode from its unlit page only.
constexpr std::string_view kUnlitButton[] = {"n0"};

constexpr PropertyKey kKeys[] = {
    {.child = "powerSwitch", .property = "status", .page = UnlessZero},
    {.child = "childLock", .property = "safelock", .page = UnlessZero},
    {.child = "disinfection", .property = "sterilize", .page = UnlessZero},
    {.child = "airDrying", .property = "blow", .page = UnlessZero},
    // A rack that has not said its mode dries.
    {.child = "heating", .property = "mode", .tap = Send, .value = 0, .page = Match, .buttons = kUnlitButton},
    {.child = "dry",
     .property = "mode",
     .tap = Send,
     .value = 1,
     .page = UnlessZero,
     .buttons = kUnlitButton},
};

constexpr PropertyPanel TowelRackRemuView{
    .owner = "towelRack",
    .keys = kKeys,
    .stepper = PropertyStepper{.up = "add",
                               .down = "reduce",
                               .lowest = std::numeric_limits<int>::min(),
                               .highest = std::numeric_limits<int>::max(),
                               .whenMissing = 38,
                               .heldBack = false,
                               .decimals = 0,
                               .leavesRecord = true},
    .titledByDevice = true,
};

}  // namespace

void BindTowelRack() {
  BindPanel<PropertyPanelView>(
      screen::CModuleTowelRackRemu,
      {"electronics-TowelRack", "热牧毛巾架", SenderRow{"CDataTowelRack", "KDataTowelRack"}},
      TowelRackRemuView);
}

}  // namespace domovane::bath
