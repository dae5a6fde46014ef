// The panel of a device that is driven through a handful of named properties. A model is one row: its keys,
// the texts that it shows, and a stepper. A key changes nothing here; it lights up when the device reports.
//
//   constexpr PropertyKey kKeys[] = {{"light"}, {"blow"}, CommandKey("close")};
//   BindPanel<PropertyPanelView>(id, {package, component, kData}, PropertyPanel{.keys = kKeys});
//
// A panel with more than that, such as a slider, is a panel of its own on ControlBaseView.
#pragma once

#include "panels/base/control_base_view.h"
#include "panels/base/property_key.h"

namespace domovane {

struct PropertyText {
  std::string_view child;
  std::string (*text)(const DModelMainDeviceInfo& device);
};

// Two buttons that step an integer, each hidden at its end of the range.
struct PropertyStepper {
  std::string_view property = "temperature";
  std::string_view text = "temperature";
  std::string_view up = "temperatureUp";
  std::string_view down = "temperatureDown";
  int lowest = 0;
  int highest = 0;
  int whenMissing = 30;                        // Where the first step starts from.
  double pause = ControlBaseView::kStepPause;  // Zero sends every step at once.
  bool heldBack = true;                        // House updates leave it alone inside the echo window.
  bool showsStart = false;                     // A missing value shows as `whenMissing`, not as nothing.
};

struct PropertyPanel {
  // The component that holds all the children named below; empty for the panel itself.
  std::string_view owner = "owner";
  std::span<const PropertyKey> keys;
  // How the keys of this family that are left at Tap::Toggle read their state.
  PropertyKey::ToggleRule toggles;
  // Where keys and texts read the state: the record by default. A family whose data module keeps the last
  // value of each property hands it the record and gets back what it keeps.
  const DModelMainDeviceInfo& (*state)(const DModelMainDeviceInfo& record) = nullptr;
  std::span<const PropertyText> texts;
  std::optional<PropertyStepper> stepper;
  // What "voiceButton" opens: the kind of a voice guide, or a page on the help site.
  std::string_view voiceGuide;
  std::string_view helpPage;
  bool titledByDevice = false;  // Otherwise the component's own title stays.
};

class PropertyPanelView final : public ControlBaseView {
 public:
  explicit PropertyPanelView(const PropertyPanel& panel);

 private:
  void OnInitPanel() override;
  void OnLoadPanel() override;
  void Redraw() override;

  ui::Component& owner() { return _panel.owner.empty() ? *this : Child<ui::Component>(_panel.owner); }
  const DModelMainDeviceInfo& State() const { return _panel.state ? _panel.state(*_data) : *_data; }
  void BindKey(const PropertyKey& key);
  void OnHold(const PropertyKey* key);
  void OnKey(const PropertyKey* key);
  void Pick(const PropertyKey& key);
  void OnStep(int by);
  void ShowStepper(const PropertyStepper& stepper);
  void OpenHelp();

  const PropertyPanel _panel;
};

}  // namespace domovane
