// The panel of a device that is driven through a handful of named properties. A model is one row: its keys,
// the texts that it shows, and a stepper. A key changes nothing here; it lights up when the device reports.
//
//   constexpr PropertyKey kKeys[] = {{"light"}, {"blow"}, CommandKey("close")};
//   BindPanel<PropertyPanelView>(id, {package, component, kData}, PropertyPanel{.keys = kKeys});
//
// Optional columns add what a few models have: children that show only in some states, a stepper of
// decimals or one that works only while a function runs, sliders, a start at a chosen time, a title of the
// panel's own, and a page of extra keys. A key's own columns do the rest (see PropertyKey).
#pragma once

#include <memory>

#include "panels/base/control_base_view.h"
#include "panels/base/property_key.h"

namespace domovane {

struct PropertyText {
  std::string_view child;
  std::string (*text)(const DModelMainDeviceInfo& device);
};

// A child that shows only while the device is in some state.
struct PropertyShown {
  std::string_view child;
  bool (*when)(const DModelMainDeviceInfo& device);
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
  // Steps decimals by this much, within the range, and sends each step at once; zero steps integers.
  double step = 0;
  // At zero or more, the stepper reads the value as a number, `whenMissing` where the device reports none,
  // shows it with this many decimals and steps from it; a whole number that is none reads as 0, a decimal as
  // `whenMissing`. Below zero the text is what the device reports, and a missing value shows nothing.
  int decimals = -1;
  // With a name, the stepper works only while that property is 1 or more; otherwise its keys hide and the
  // text reads `whenIdle`.
  std::string_view onlyWhile;
  std::string_view whenIdle;
  // Steps a number of the panel's own and sends each step at once, leaving the record as the device reported
  // it; every redraw takes the reported value again. Needs `decimals` of zero or more and no `step`.
  bool leavesRecord = false;
};

// A slider from 0 to 100 over a property's range, placed where the device reports it and sent as a whole
// number where the finger lifts; while it moves, only the text follows it. A slider over 0 to 100 is the
// property itself, as a rack's position is.
struct PropertySlider {
  std::string_view child;
  std::string_view property = child;
  std::string_view text;  // Shows the property's value; empty for none.
  int lowest = 1;
  int highest = 100;
  // With a name, the slider stands at 0 and its text reads "0" while that property is 0.
  std::string_view onlyWhile;
  // With a value, the slider hides while the device reports it, or no number at all, and `hidesWith` with it.
  std::optional<int> absent;
  std::string_view hidesWith;
  // A release sends even the value that the device reports already.
  bool sendsSame = true;
};

// A key that has the server start the device at a time of the user's choosing, or cancels the start.
// The device reports a start as "timing" (not empty while one is set) and "timingTime".
struct PropertyTimedStart {
  std::string_view child = "timing";
  std::string_view text = "n1/title";  // Inside the key, where the time of the start is written.
};

// A button that opens the page of the device's extra learnt keys: `page` of the controller, with their list.
struct PropertyExtraKeys {
  std::string_view button;
  std::string_view list;
  std::string_view controller = "c2";
  std::string_view page = "extra";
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
  std::span<const PropertyShown> shown;
  std::optional<PropertyTimedStart> timedStart;
  std::span<const PropertySlider> sliders;
  // A title that the panel gives itself, in place of the component's or the device's.
  std::string (*title)() = nullptr;
  // Where `stepper` is idle, the first of these that is not takes its keys and its text; with all idle, the
  // text reads the stepper's `whenIdle`.
  std::span<const PropertyStepper> steppersWhenIdle;
  std::optional<PropertyExtraKeys> extraKeys;
  bool asksLearntCodes = false;  // Fetches the device's learnt codes on opening, as its radio remote needs.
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
  void StepDecimal(const PropertyStepper& stepper, int by);
  void StepOwn(const PropertyStepper& stepper, int by);
  double Reading(const PropertyStepper& stepper) const;
  // The stepper that the keys work, or null while all are idle.
  const PropertyStepper* ActiveStepper() const;
  void ShowStepper(const PropertyStepper& stepper);
  void OnTimedStart();
  void ShowTimedStart(const PropertyTimedStart& start);
  void SendTimedStart(std::int64_t time, std::string_view status);
  void OnTimeChosen(const EventContext& event);
  void BindSlider(const PropertySlider& slider);
  void ShowSlider(const PropertySlider& slider);
  int Reported(const PropertySlider& slider) const;
  void OnSliderMoved(const PropertySlider* slider);
  void OnSliderReleased(const PropertySlider* slider);
  void OpenHelp();

  const PropertyPanel _panel;
  // The value that a stepper which leaves the record shows and steps from.
  std::optional<std::int64_t> _ownValue;
  // A timed start sent and not yet answered. Its reply may come after the panel has closed.
  std::shared_ptr<bool> _timedStartOnItsWay = std::make_shared<bool>(false);
};

}  // namespace domovane
