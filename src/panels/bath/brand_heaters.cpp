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

// Takes the scene's number from the last character of the child's name, so "scene3" becomes 3.
// That holds for one digit only: a name ending in "10" would give 0. The name must not be empty,
// since back() needs a character.
constexpr PropertyKey SceneKey(std::string_view child) {
  return RadioKey(child, "scene", child.back() - '0');
}

// clang-format off
constexpr PropertyKey kDemo[] = {{"light"}};
constexpr PropertyKey kFeidiao[] = {{"heat1"}, {"heat2"}, {"light"}, {"breath"}, {"blow"}, kClose, {"dryhouse"}};
// heat1 moves through its states with Cycle here, while the other rows that have a heat1 leave it
// a plain toggle. That is why this model and mcl2 can share their texts but not their keys.
constexpr PropertyKey kMcl[] = {
    {"light"}, {"breath"}, {"blow"}, {"heat2"}, kClose,
    {.child = "heat1", .tap = Cycle, .value = 3, .asNumber = true, .buttons = kThreeButtons}};
constexpr PropertyKey kMcl2[] = {
    {"light"}, {"breath"}, {"blow"}, {"heat1"}, {"heat2"}, kClose, {"swingwind"}, {"light2"}};
// The status key uses Send with the value 0, so a tap sends that same 0 whatever state the heater
// reports, where a toggle would depend on it.
constexpr PropertyKey kMige[] = {
    {"heat1"}, {"heat2"}, {"light"}, {"breath"}, {"blow"}, kClose, {"swingwind"},
    {.child = "status", .tap = Send, .value = 0}};
constexpr PropertyKey kOutaman[] = {
    {"light"}, {"swingwind"}, {"blow"}, {"blow2"}, {"heat1"}, kClose, {"breath"}, {"dryhouse"}};
constexpr PropertyKey kPinge[] = {
    {"light"}, {"swingwind"}, {"blow"}, {"light2"}, {"heat1"}, kClose, {"breath"}, {"bathe"}};
constexpr PropertyKey kPinge2[] = {
    {"light"}, {"swingwind"}, {"blow"}, {"breath"}, {"light2"}, {"dryhouse"}, {"heat1"}, kClose};
// These scenes are plain keys, each standing for a property of its own name. They are not
// interchangeable with the SceneKey ones below, which share the one name "scene" and differ by
// number.
constexpr PropertyKey kScene[] = {
    {"scene1"}, {"scene2"}, {"scene3"}, {"scene4"}, CommandKey("tempUp"), CommandKey("tempDown")};
constexpr PropertyKey kQS080[] = {
    SceneKey("scene1"), SceneKey("scene2"), SceneKey("scene3"), SceneKey("scene4"),
    {"heat1"}, {"dryhouse"}, {"blow"}, {"breath"}, {"swingwind"}, kClose};
// "timing" is an ordinary key in this row. The panel sets no timedStart, so no time is chosen for
// it as PropertyTimedStart would have it.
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

// Reads the property as a number to fix the decimals: 26 is written as 26.0 and 25.46 as 25.5.
std::string WithOneDecimal(Device heater) {
  return fmt::format("当前温度{:.1f}℃", heater.GetPropertyFloat("curTemp"));
}

// A reading of 0 or below shows as "--", so this panel never writes a temperature at or under
// freezing; 1 is the lowest number that it shows.
std::string WhenAboveZero(Device heater) {
  const int degrees = heater.GetPropertyInt("curTemp");
  return degrees >= 1 ? std::to_string(degrees) : "--";
}

constexpr PropertyText kMclTexts[] = {{"curTemp", AsReported}};
// The path reaches into the nested temperatureCom, where kPinge2Stepper finds its text and buttons
// too. Renaming that component means changing both.
constexpr PropertyText kPinge2Texts[] = {{"temperatureCom/curTemp", WithOneDecimal}};
constexpr PropertyText kQS080Texts[] = {{"curTemp", InSentence}};
constexpr PropertyText kZhoujuTexts[] = {{"curTemp", WhenAboveZero}};

// The children and the property keep the default names. With decimals left below zero, the text is
// what the heater reports, and a missing value shows nothing although the first step then starts
// from 30.
constexpr PropertyStepper kStepper{.lowest = 30, .highest = 40};
// whenMissing stays at 30, which is inside this range but not its lower end: with no reported
// value the first step starts from 30, not 25.
constexpr PropertyStepper kQS080Stepper{.lowest = 25, .highest = 50};
// Only the children's paths move into temperatureCom; the property stays "temperature". With
// heldBack off, a house update reaches this stepper even inside the echo window, so a late report
// can replace a value just stepped.
constexpr PropertyStepper kPinge2Stepper{.text = "temperatureCom/temperature",
                                         .up = "temperatureCom/temperatureUp",
                                         .down = "temperatureCom/temperatureDown",
                                         .lowest = 30,
                                         .highest = 40,
                                         .heldBack = false};

// The package names are passed on as they are spelled here, and the demo and scene models take
// theirs from kRacks, not kHeaters.
constexpr char kHeaters[] = "elections-yuba";
constexpr char kCorvane[] = "elections-yubacorvane";
constexpr char kRacks[] = "electronics-Coathanger";
constexpr char kGuide[] = "YUBA";

// Each member of the family is known by its view's name: the panel that the row describes.
constexpr PropertyPanel BathHeater_demoView{.keys = kDemo};
constexpr PropertyPanel BathHeater_feidiaoView{.keys = kFeidiao, .voiceGuide = kGuide};
constexpr PropertyPanel BathHeater_mclView{.keys = kMcl, .texts = kMclTexts, .voiceGuide = kGuide};
constexpr PropertyPanel BathHeater_mcl2View{.keys = kMcl2, .texts = kMclTexts};
constexpr PropertyPanel BathHeater_migeView{.keys = kMige, .voiceGuide = kGuide};
// What voiceButton opens is set by one column per row: a help page here and for pinge, the guide's
// kind for others. Rows with neither leave both empty.
constexpr PropertyPanel BathHeater_outamanView{
    .keys = kOutaman, .stepper = kStepper, .helpPage = "bathHeater_outaman.html"};
constexpr PropertyPanel BathHeater_pingeView{
    .keys = kPinge, .stepper = kStepper, .helpPage = "bathHeater_pinge.html"};
constexpr PropertyPanel BathHeater_pinge2View{
    .keys = kPinge2, .texts = kPinge2Texts, .stepper = kPinge2Stepper};
constexpr PropertyPanel BathHeater_sceneView{.keys = kScene};
constexpr PropertyPanel BathHeater_corvaneQS080View{
    .keys = kQS080, .texts = kQS080Texts, .stepper = kQS080Stepper};
constexpr PropertyPanel BathHeater_corvaneQS097View{.keys = kQS097};
constexpr PropertyPanel BathHeater_yulinView{.keys = kYulin};
constexpr PropertyPanel BathHeater_zhoujuView{.keys = kZhouju, .texts = kZhoujuTexts, .voiceGuide = kGuide};

// The fields' order matters twice: the table fills them by position and the loop unpacks them the
// same way. The view keeps its own copy of the panel, but the spans in that copy still point at
// the key and text arrays above, so those must stay at namespace scope and not move into the
// function.
struct Model {
  const AnyScreenId& id;
  PanelRow row;
  const PropertyPanel& panel;
};

}  // namespace

// A model's screen, component, data module and data key are all named after it.
void BindBrandHeaters() {
  using namespace screen;
  // clang-format off
  const Model models[] = {
      {CModuleBathHeater_demo, {kRacks, "bathHeater_demo", SenderRow{"CDataBathHeater_demo", "KDataBathHeater_demo"}}, BathHeater_demoView},
      {CModuleBathHeater_feidiao, {kHeaters, "bathHeater_feidiao", SenderRow{"CDataBathHeater_feidiao", "KDataBathHeater_feidiao"}}, BathHeater_feidiaoView},
      {CModuleBathHeater_mcl, {kHeaters, "bathHeater_mcl", SenderRow{"CDataBathHeater_mcl", "KDataBathHeater_mcl"}}, BathHeater_mclView},
      {CModuleBathHeater_mcl2, {kHeaters, "bathHeater_mcl2", SenderRow{"CDataBathHeater_mcl2", "KDataBathHeater_mcl2"}}, BathHeater_mcl2View},
      {CModuleBathHeater_mige, {kHeaters, "bathHeater_mige", SenderRow{"CDataBathHeater_mige", "KDataBathHeater_mige"}}, BathHeater_migeView},
      {CModuleBathHeater_outaman, {kHeaters, "bathHeater_outaman", SenderRow{"CDataBathHeater_outaman", "KDataBathHeater_outaman"}}, BathHeater_outamanView},
      {CModuleBathHeater_pinge, {kHeaters, "bathHeater_pinge", SenderRow{"CDataBathHeater_pinge", "KDataBathHeater_pinge"}}, BathHeater_pingeView},
      {CModuleBathHeater_pinge2, {kHeaters, "bathHeater_pinge2", SenderRow{"CDataBathHeater_pinge2", "KDataBathHeater_pinge2"}}, BathHeater_pinge2View},
      {CModuleBathHeater_scene, {kRacks, "bathHeater_scene", SenderRow{"CDataBathHeater_scene", "KDataBathHeater_scene"}}, BathHeater_sceneView},
      {CModuleBathHeater_corvaneQS080, {kCorvane, "bathHeater_corvaneQS080", SenderRow{"CDataBathHeater_corvaneQS080", "KDataBathHeater_corvaneQS080"}}, BathHeater_corvaneQS080View},
      {CModuleBathHeater_corvaneQS097, {kCorvane, "bathHeater_corvaneQS097", SenderRow{"CDataBathHeater_corvaneQS097", "KDataBathHeater_corvaneQS097"}}, BathHeater_corvaneQS097View},
      {CModuleBathHeater_yulin, {kHeaters, "bathHeater_yulin", SenderRow{"CDataBathHeater_yulin", "KDataBathHeater_yulin"}}, BathHeater_yulinView},
      {CModuleBathHeater_zhouju, {kHeaters, "bathHeater_zhouju", SenderRow{"CDataBathHeater_zhouju", "KDataBathHeater_zhouju"}}, BathHeater_zhoujuView},
  };
  // clang-format on
  for (const auto& [id, row, panel] : models) BindPanel<PropertyPanelView>(id, row, panel);
}

}  // namespace domovane::bath
