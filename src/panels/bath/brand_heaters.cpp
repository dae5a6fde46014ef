// The bath heaters that have a small fixed panel of their own.
#include <fmt/format.h>

#include "panels/base/property_panel.h"
#include "panels/bath/install.h"

namespace domovane::bath {
namespace {

using Device = const DModelMainDeviceInfo&;
using enum PropertyKey::Tap;

constexpr PropertyKey kClose = CommandKey("close");
constexpr std::string_view kThreeButtons[] = {"n0", "n1", "n45"};

constexpr PropertyKey SceneKey(std::string_view child) {
  return RadioKey(child, "scene", child.back() - '0');
}

// clang-format off
constexpr PropertyKey kDemo[] = {{"light"}};
constexpr PropertyKey kFeidiao[] = {{"heat1"}, {"heat2"}, {"light"}, {"breath"}, {"blow"}, kClose, {"dryhouse"}};
constexpr PropertyKey kMcl[] = {
    {"light"}, {"breath"}, {"blow"}, {"heat2"}, kClose,
    {.child = "heat1", .tap = Cycle, .value = 3, .asNumber = true, .buttons = kThreeButtons}};
constexpr PropertyKey kMcl2[] = {
    {"light"}, {"breath"}, {"blow"}, {"heat1"}, {"heat2"}, kClose, {"swingwind"}, {"light2"}};
constexpr PropertyKey kMige[] = {
    {"heat1"}, {"heat2"}, {"light"}, {"breath"}, {"blow"}, kClose, {"swingwind"},
    {.child = "status", .tap = Send, .value = 0}};
constexpr PropertyKey kOutaman[] = {
    {"light"}, {"swingwind"}, {"blow"}, {"blow2"}, {"heat1"}, kClose, {"breath"}, {"dryhouse"}};
constexpr PropertyKey kPinge[] = {
    {"light"}, {"swingwind"}, {"blow"}, {"light2"}, {"heat1"}, kClose, {"breath"}, {"bathe"}};
constexpr PropertyKey kPinge2[] = {
    {"light"}, {"swingwind"}, {"blow"}, {"breath"}, {"light2"}, {"dryhouse"}, {"heat1"}, kClose};
constexpr PropertyKey kScene[] = {
    {"scene1"}, {"scene2"}, {"scene3"}, {"scene4"}, CommandKey("tempUp"), CommandKey("tempDown")};
constexpr PropertyKey kQS080[] = {
    SceneKey("scene1"), SceneKey("scene2"), SceneKey("scene3"), SceneKey("scene4"),
    {"heat1"}, {"dryhouse"}, {"blow"}, {"breath"}, {"swingwind"}, kClose};
constexpr PropertyKey kQS097[] = {
    SceneKey("scene1"), SceneKey("scene2"), SceneKey("scene3"), SceneKey("scene4"),
    {"dryhouse"}, {"blow"}, {"breath"}, {"swingwind"}, kClose, {"timing"}};
constexpr PropertyKey kYulin[] = {
    {"light"}, {"light2"}, {"blow"}, {"breath"}, {"heat1"}, {"heat2"}, {"dryhouse"}, {"purge"}, {"swingwind"},
    kClose};
constexpr PropertyKey kZhouju[] = {
    {"heat1"}, {"heat2"}, {"light"}, {"breath"}, {"blow"}, kClose, {"swingwind"}, {"dryhouse"}};
// clang-format on

// The ways in which the room's temperature is written.
std::string AsReported(Device heater) {
  return heater.GetProperty("curTemp");
}

std::string InSentence(Device heater) {
  return "当前温度：" + AsReported(heater) + "℃";
}

std::string WithOneDecimal(Device heater) {
  return fmt::format("当前温度{:.1f}℃", heater.GetPropertyFloat("curTemp"));
}

std::string WhenAboveZero(Device heater) {
  const int degrees = heater.GetPropertyInt("curTemp");
  return degrees >= 1 ? std::to_string(degrees) : "--";
}

constexpr PropertyText kMclTexts[] = {{"curTemp", AsReported}};
constexpr PropertyText kPinge2Texts[] = {{"temperatureCom/curTemp", WithOneDecimal}};
constexpr PropertyText kQS080Texts[] = {{"curTemp", InSentence}};
constexpr PropertyText kZhoujuTexts[] = {{"curTemp", WhenAboveZero}};

constexpr PropertyStepper kStepper{.lowest = 30, .highest = 40};
constexpr PropertyStepper kQS080Stepper{.lowest = 25, .highest = 50};
constexpr PropertyStepper kPinge2Stepper{.text = "temperatureCom/temperature",
                                         .up = "temperatureCom/temperatureUp",
                                         .down = "temperatureCom/temperatureDown",
                                         .lowest = 30,
                                         .highest = 40,
                                         .heldBack = false};

constexpr char kHeaters[] = "elections-yuba";
constexpr char kCorvane[] = "elections-yubacorvane";
constexpr char kRacks[] = "electronics-Coathanger";
constexpr char kGuide[] = "YUBA";

struct Model {
  const AnyScreenId& id;
  PanelRow row;
  PropertyPanel panel;
};

// A model's screen, component, data module and data key are all named after it.
#define MODEL(name, package)                             \
  screen::CModuleBathHeater_##name, PanelRow {           \
    package, "bathHeater_" #name, SenderRow {            \
      "CDataBathHeater_" #name, "KDataBathHeater_" #name \
    }                                                    \
  }

}  // namespace

void BindBrandHeaters() {
  const Model models[] = {
      {MODEL(demo, kRacks), {.keys = kDemo}},
      {MODEL(feidiao, kHeaters), {.keys = kFeidiao, .voiceGuide = kGuide}},
      {MODEL(mcl, kHeaters), {.keys = kMcl, .texts = kMclTexts, .voiceGuide = kGuide}},
      {MODEL(mcl2, kHeaters), {.keys = kMcl2, .texts = kMclTexts}},
      {MODEL(mige, kHeaters), {.keys = kMige, .voiceGuide = kGuide}},
      {MODEL(outaman, kHeaters),
       {.keys = kOutaman, .stepper = kStepper, .helpPage = "bathHeater_outaman.html"}},
      {MODEL(pinge, kHeaters), {.keys = kPinge, .stepper = kStepper, .helpPage = "bathHeater_pinge.html"}},
      {MODEL(pinge2, kHeaters), {.keys = kPinge2, .texts = kPinge2Texts, .stepper = kPinge2Stepper}},
      {MODEL(scene, kRacks), {.keys = kScene}},
      {MODEL(corvaneQS080, kCorvane), {.keys = kQS080, .texts = kQS080Texts, .stepper = kQS080Stepper}},
      {MODEL(corvaneQS097, kCorvane), {.keys = kQS097}},
      {MODEL(yulin, kHeaters), {.keys = kYulin}},
      {MODEL(zhouju, kHeaters), {.keys = kZhouju, .texts = kZhoujuTexts, .voiceGuide = kGuide}},
  };
  for (const auto& [id, row, panel] : models) BindPanel<PropertyPanelView>(id, row, panel);
}

}  // namespace domovane::bath
