// The two corvane bath heaters with panels of their own: a bank of nine keys, whose ventilation key starts
// timed ventilation when held, and the 080 with its three-step keys, a target temperature and a timer.
#include "panels/base/property_panel.h"
#include "panels/bath/heater_mirror.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

using enum PropertyKey::Tap;
using enum PropertyKey::Page;

constexpr char kPackage[] = "elections-yubacorvane";

// Its keys reckon from what the heater last said of each, and a missing purge counts as running.
class CDataYubaCorvane : public HeaterMirror<CDataYubaCorvane> {
 public:
  CDataYubaCorvane() : HeaterMirror({"CDataYubaCorvane", "KDataYubaCorvane"}) {}

  static const MirroredProperty kMirrored[];
};

const MirroredProperty CDataYubaCorvane::kMirrored[] = {
    {"heat2"}, {"heat1"}, {"swingwind"}, {"breath"}, {"dryhouse"},
    {"purge"}, {"light"}, {"light2"},    {"status"}, {"breathtiming"},
};

const DModelMainDeviceInfo& CorvaneState(const DModelMainDeviceInfo& record) {
  return CDataYubaCorvane::o().Mirror(record);
}

// A tap anywhere on one of these keys is the key's.
constexpr PropertyKey Whole(std::string_view property) {
  return {.child = property, .buttons = {}};
}

// It only ever switches the heater off, and shows whether it is on.
constexpr PropertyKey kPowerOff{
    .child = "close", .property = "status", .tap = Send, .value = 0, .page = IfOne, .buttons = {}};

constexpr PropertyKey kCorvane[] = {
    Whole("heat2"),
    Whole("heat1"),
    Whole("swingwind"),
    {.child = "breath", .pageTwoWhen = "breathtiming", .buttons = {}, .hold = PropertyHold{"breathtiming"}},
    Whole("dryhouse"),
    {.child = "purge", .page = UnlessZero, .buttons = {}},
    Whole("light"),
    Whole("light2"),
    kPowerOff,
};

constexpr PropertyKey::Choice kMinutes[] = {{"15", "15分钟"}, {"30", "30分钟"}, {"45", "45分钟"},
                                            {"60", "60分钟"}, {"75", "75分钟"}, {"90", "90分钟"}};

constexpr PropertyKey kCorvane080[] = {
    ThreeStepKey("heat", "heat", 2),
    ThreeStepKey("lightWave", "lightWave", 2),
    {.child = "swingWind", .property = "swingwind"},
    {"music"},
    {"comfort"},
    {"breath"},
    {"baby"},
    {"purge"},
    {.child = "dryHouse", .property = "dryhouse"},
    {.child = "mainLamp", .property = "light"},
    {.child = "frontLamp", .property = "light2"},
    {.child = "atmosphereLamp", .property = "light3"},
    {.child = "switch", .property = "status", .tap = Send, .value = 0, .page = Fixed, .buttons = {}},
    {.child = "timing", .tap = Pick, .choices = kMinutes, .page = Fixed, .buttons = {}},
};

constexpr PropertyStepper kTarget{
    .up = "add", .down = "reduce", .lowest = 25, .highest = 60, .whenMissing = 38, .pause = 0, .decimals = 0};

constexpr PropertyPanel YubaViewCorvane{
    .owner = "content", .keys = kCorvane, .toggles = kOnIfOne, .state = CorvaneState, .titledByDevice = true};
constexpr PropertyPanel YubaCorvane8View{.owner = "corvane080",
                                         .keys = kCorvane080,
                                         .toggles = kOnUnlessZero,
                                         .stepper = kTarget,
                                         .titledByDevice = true};

}  // namespace

void bath::BindCorvaneHeaters() {
  BindPanel<PropertyPanelView>(screen::CModuleYubaCorvane, {kPackage, "澜川浴霸", SenderOf<CDataYubaCorvane>},
                               YubaViewCorvane);
  BindPanel<PropertyPanelView>(screen::CModuleYubaCorvane8,
                               {kPackage, "澜川浴霸080", SenderRow{"CDataYubaCorvane8", "KDataYubaCorvane8"}},
                               YubaCorvane8View);
}

}  // namespace domovane
