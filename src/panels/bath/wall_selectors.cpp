// The wall selectors that drive the home through properties of their own: one of four switches, and two of
// scenes. Each key sends at once, and lights when the selector reports.
#include "panels/base/property_panel.h"
#include "panels/bath/install.h"

namespace domovane::bath {
namespace {

using Device = const DModelMainDeviceInfo&;

// Every tap sends 2, which the selector takes as "switch over", lit or not.
constexpr PropertyKey SwitchKey(std::string_view child) {
  return {.child = child, .tap = PropertyKey::Tap::Send, .value = 2, .page = PropertyKey::Page::Positive};
}

constexpr PropertyKey SceneKey(std::string_view child) {
  return RadioKey(child, "scene", child.back() - '0');
}

constexpr PropertyKey kSwitches[] = {SwitchKey("switchStatus1"), SwitchKey("switchStatus2"),
                                     SwitchKey("switchStatus3"), SwitchKey("switchStatus4")};
constexpr PropertyKey kSixScenes[] = {SceneKey("scene1"), SceneKey("scene2"), SceneKey("scene3"),
                                      SceneKey("scene4"), SceneKey("scene5"), SceneKey("scene6")};
// The four-scene selector is the six-scene one with fewer scenes.
constexpr std::span<const PropertyKey> kFourScenes = std::span(kSixScenes).first(4);

constexpr PropertyText kSwitchTexts[] = {
    {"lightCount", [](Device selector) { return "开关数量：" + selector.GetProperty("lightCount"); }}};

constexpr PropertyPanel SceneSelecor_corvaneView{
    .keys = kSwitches, .texts = kSwitchTexts, .titledByDevice = true};
constexpr PropertyPanel SceneSelector_corvane6View{.keys = kSixScenes, .titledByDevice = true};
constexpr PropertyPanel SceneSelector_corvane4View{.keys = kFourScenes, .titledByDevice = true};

constexpr char kPackage[] = "electronics-Coathanger";
// Both scene selectors send through the six-scene data module.
constexpr SenderRow kDataSceneSelector_corvane6{"CDataSceneSelector_corvane6", "KDataSceneSelector_corvane6"};

}  // namespace

void BindWallSelectors() {
  BindPanel<PropertyPanelView>(screen::CModuleSceneSelecor_corvane,
                               {kPackage, "sceneSelector_corvane",
                                SenderRow{"CDataSceneSelecor_corvane", "KDataSceneSelecor_corvane"}},
                               SceneSelecor_corvaneView);
  BindPanel<PropertyPanelView>(screen::CModuleSceneSelector_corvane6,
                               {kPackage, "sceneSelector_corvane6", kDataSceneSelector_corvane6},
                               SceneSelector_corvane6View);
  BindPanel<PropertyPanelView>(screen::CModuleSceneSelector_corvane4,
                               {kPackage, "sceneSelector_corvane4", kDataSceneSelector_corvane6},
                               SceneSelector_corvane4View);
}

}  // namespace domovane::bath
