#include "panels/base/property_panel.h"

#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/widgets/list_dialog.h"
#include "navigation/speakers.h"
#include "panels/base/hold_key.h"

namespace domovane {
namespace {

// Such a panel takes every update of the cache, but for a stepped value inside the echo window.
PanelTraits TraitsOf(const PropertyPanel& panel) {
  PanelTraits traits{.alwaysSyncServer = true, .titledByDevice = panel.titledByDevice};
  if (panel.stepper && panel.stepper->heldBack) traits.delaySyncProps.emplace_back(panel.stepper->property);
  return traits;
}

}  // namespace

PropertyPanelView::PropertyPanelView(const PropertyPanel& panel)
    : ControlBaseView(TraitsOf(panel)), _panel(panel) {}

void PropertyPanelView::OnInitPanel() {
  for (const PropertyKey& key : _panel.keys) BindKey(key);
  if (_panel.stepper) {
    owner().OnClick(_panel.stepper->up, Bind(&PropertyPanelView::OnStep, 1));
    owner().OnClick(_panel.stepper->down, Bind(&PropertyPanelView::OnStep, -1));
  }
  if (!_panel.voiceGuide.empty() || !_panel.helpPage.empty())
    OnClick("voiceButton", Bind(&PropertyPanelView::OpenHelp));
}

// Draws even in a trial, where the base does not.
void PropertyPanelView::OnLoadPanel() {
  Redraw();
}

void PropertyPanelView::Redraw() {
  ui::Component& parts = owner();
  const DModelMainDeviceInfo& state = State();
  for (const PropertyKey& key : _panel.keys) {
    if (key.page == PropertyKey::Page::Fixed) continue;
    // The device reports the page; one that the key lacks changes nothing.
    ui::Controller& pages = parts.Child<ui::Component>(key.child).controller("c1");
    const int page = key.PageFor(state, _panel.toggles);
    if (page >= 0 && page < pages.pageCount()) pages.SetIndex(page);
  }
  for (const PropertyText& line : _panel.texts) parts.SetText(line.child, line.text(state));
  if (_panel.stepper) ShowStepper(*_panel.stepper);
}

void PropertyPanelView::BindKey(const PropertyKey& key) {
  auto& component = owner().Child<ui::Component>(key.child);
  if (key.hold) {
    // A hold acts while the finger is down, and the tap then does nothing.
    return BindHoldKey(component, {.holdSeconds = key.hold->seconds,
                                   .onTap = Bind(&PropertyPanelView::OnKey, &key),
                                   .onHold = Bind(&PropertyPanelView::OnHold, &key)});
  }
  const EventListener onTap = Bind(&PropertyPanelView::OnKey, &key);
  if (key.buttons.empty()) component.OnClick(onTap);
  for (const std::string_view button : key.buttons) component.OnClick(button, onTap);
}

void PropertyPanelView::OnKey(const PropertyKey* key) {
  if (key->tap == PropertyKey::Tap::Pick) return Pick(*key);
  sender().SendData(key->property, key->ValueFor(State(), _panel.toggles));
}

void PropertyPanelView::OnHold(const PropertyKey* key) {
  const PropertyHold& hold = *key->hold;
  sender().SendData(hold.property, hold.asNumber ? PropValue(std::int64_t{hold.value})
                                                 : PropValue(std::to_string(hold.value)));
}

// The choice whose id is the state is marked, a number as a number ("08" is "8"); the first when none is.
void PropertyPanelView::Pick(const PropertyKey& key) {
  const std::string state = State().GetProperty(key.property);
  const std::optional<int> number = text::ToInt(state);
  ListDialog::Entries entries;
  int marked = 0;
  for (const auto& [id, content] : key.choices) {
    const bool same = number ? text::ToInt(id) == number : id == state;
    if (same) marked = static_cast<int>(entries.size());
    entries.push_back({std::string(id), std::string(content)});
  }
  const auto send = [this, &key](const DModelListDialogInfo& chosen) {
    sender().SendData(key.property, chosen.id);
  };
  ListDialog::PopWithMessage(std::move(entries), Bind(send), marked);
}

void PropertyPanelView::OnStep(int by) {
  const PropertyStepper& stepper = *_panel.stepper;
  Step(stepper.property, by, stepper.whenMissing, stepper.pause);
  if (stepper.pause == 0) FlushData();
}

void PropertyPanelView::ShowStepper(const PropertyStepper& stepper) {
  const bool missing = !_data->props->contains(stepper.property);
  const int value =
      missing && stepper.showsStart ? stepper.whenMissing : _data->GetPropertyInt(stepper.property);
  ui::Component& parts = owner();
  parts.SetText(stepper.text,
                missing && stepper.showsStart ? std::to_string(value) : _data->GetProperty(stepper.property));
  parts.SetVisible(stepper.up, value < stepper.highest);
  parts.SetVisible(stepper.down, value > stepper.lowest);
}

void PropertyPanelView::OpenHelp() {
  const std::string page = CApplicationConfig::o().HELP_WEB_URL + std::string(_panel.helpPage);
  Screens::Enter(screen::CModuleSoundBoxXiaoduIntro,
                 _panel.helpPage.empty() ? std::string(_panel.voiceGuide) : page);
}

}  // namespace domovane
