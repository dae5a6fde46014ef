#include "panels/base/property_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "automation/model/consts.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/tools/time_convert.h"
#include "framework/widgets/list_dialog.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/commands.h"
#include "navigation/automation.h"
#include "navigation/speakers.h"
#include "net/net_return.h"
#include "panels/base/hold_key.h"
#include "panels/base/learning_service.h"

namespace domovane {
namespace {

// Such a panel takes every update of the cache, but for a stepped value inside the echo window.
PanelTraits TraitsOf(const PropertyPanel& panel) {
  PanelTraits traits{.alwaysSyncServer = true, .titledByDevice = panel.titledByDevice};
  if (panel.stepper && panel.stepper->heldBack) traits.delaySyncProps.emplace_back(panel.stepper->property);
  for (const PropertyStepper& stepper : panel.steppersWhenIdle) {
    if (stepper.heldBack) traits.delaySyncProps.emplace_back(stepper.property);
  }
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
  for (const PropertySlider& slider : _panel.sliders) BindSlider(slider);
  if (_panel.timedStart) {
    auto& key = owner().Child<ui::Component>(_panel.timedStart->child);
    for (const std::string_view button : kPageButtons)
      key.OnClick(button, Bind(&PropertyPanelView::OnTimedStart));
    AddGlobalEventListener(CEventConsts::TimingBroadcast, Bind(&PropertyPanelView::OnTimeChosen));
  }
  if (const auto& extra = _panel.extraKeys) {
    BindExtraKeys(extra->list);
    OnClick(extra->button, Bind([this, extra = *extra] { OpenExtraKeys(extra.controller, extra.page); }));
  }
}

// Draws even in a trial, where the base does not.
void PropertyPanelView::OnLoadPanel() {
  Redraw();
  if (_panel.asksLearntCodes && !InTrial() && !_data->_id.empty())
    CDataVovive::o().GetDeviceStudyList(_data->_id);
}

void PropertyPanelView::Redraw() {
  ui::Component& parts = owner();
  const DModelMainDeviceInfo& state = State();
  for (const PropertyKey& key : _panel.keys) {
    if (key.page == PropertyKey::Page::Fixed && !key.pageBy) continue;
    // The device reports the page; one that the key lacks changes nothing.
    ui::Controller& pages = parts.Child<ui::Component>(key.child).controller("c1");
    const int page = key.PageFor(state, _panel.toggles);
    if (page >= 0 && page < pages.pageCount()) pages.SetIndex(page);
  }
  for (const PropertyText& line : _panel.texts) parts.SetText(line.child, line.text(state));
  for (const PropertyShown& shown : _panel.shown) parts.SetVisible(shown.child, shown.when(state));
  if (_panel.stepper) ShowStepper(*_panel.stepper);
  if (_panel.timedStart) ShowTimedStart(*_panel.timedStart);
  for (const PropertySlider& slider : _panel.sliders) ShowSlider(slider);
  if (_panel.title) SetText("topbar_title", _panel.title());
}

void PropertyPanelView::BindKey(const PropertyKey& key) {
  if (key.tap == PropertyKey::Tap::None) return;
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
  const DModelMainDeviceInfo& state = State();
  if (key->refusal) {
    if (const std::string_view tip = key->refusal(state); !tip.empty()) return Tips::Show(tip);
  }
  if (key->command) return sender().SendToServer({}, {}, {.propArray = key->command(state)});
  if (key->tap == PropertyKey::Tap::Open) return OpenInnerPage(key->controller, key->opens);
  if (key->tap == PropertyKey::Tap::Close) return static_cast<void>(CloseInnerPage());
  if (key->tap == PropertyKey::Tap::Pick) return Pick(*key);
  const PropValue value = key->ValueFor(state, _panel.toggles);
  if (key->alongWith.empty()) return sender().SendData(key->property, value);
  // Both go in one command, the key's own value first.
  const bool again = key->PageFor(state, _panel.toggles) == 1;
  JsonArray both{Operation(key->property, value), Operation(key->alongWith, again ? "0" : "1")};
  sender().SendData(key->property, value, {.propArray = std::move(both)});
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

namespace {

bool Idle(const PropertyStepper& stepper, const DModelMainDeviceInfo& device) {
  return !stepper.onlyWhile.empty() && device.GetPropertyInt(stepper.onlyWhile) < 1;
}

}  // namespace

const PropertyStepper* PropertyPanelView::ActiveStepper() const {
  if (!Idle(*_panel.stepper, *_data)) return &*_panel.stepper;
  for (const PropertyStepper& stepper : _panel.steppersWhenIdle) {
    if (!Idle(stepper, *_data)) return &stepper;
  }
  return nullptr;
}

void PropertyPanelView::OnStep(int by) {
  const PropertyStepper* active = ActiveStepper();
  if (!active) return;
  const PropertyStepper& stepper = *active;
  if (stepper.step != 0) return StepDecimal(stepper, by);
  if (stepper.leavesRecord) return StepOwn(stepper, by);
  if (stepper.decimals < 0) {
    Step(stepper.property, by, stepper.whenMissing, stepper.pause);
  } else {
    SendAfterPause(stepper.property, static_cast<std::int64_t>(Reading(stepper)) + by, stepper.pause);
  }
  if (stepper.pause == 0) FlushData();
}

// Each step goes at once, so that it needs no pause to gather taps.
void PropertyPanelView::StepDecimal(const PropertyStepper& stepper, int by) {
  const double next = std::clamp(Reading(stepper) + by * stepper.step, static_cast<double>(stepper.lowest),
                                 static_cast<double>(stepper.highest));
  sender().SetLocalProperty(stepper.property, next);
  sender().SendData(stepper.property, next);
}

// The record keeps what the device said, so a step that is refused never reaches the house's cache.
void PropertyPanelView::StepOwn(const PropertyStepper& stepper, int by) {
  const std::int64_t next = _ownValue.value_or(static_cast<std::int64_t>(Reading(stepper))) + by;
  _ownValue = next;
  ui::Component& parts = owner();
  parts.SetText(stepper.text, fmt::format("{:.{}f}", static_cast<double>(next), stepper.decimals));
  parts.SetVisible(stepper.up, next < stepper.highest);
  parts.SetVisible(stepper.down, next > stepper.lowest);
  sender().SendData(stepper.property, next);
}

// A whole number that is there but is none reads as 0; a decimal that is none reads as a missing one.
double PropertyPanelView::Reading(const PropertyStepper& stepper) const {
  if (stepper.step != 0)
    return _data->GetPropertyFloat(stepper.property, static_cast<float>(stepper.whenMissing));
  if (!_data->props->contains(stepper.property)) return stepper.whenMissing;
  return _data->GetPropertyInt(stepper.property);
}

void PropertyPanelView::ShowStepper(const PropertyStepper& idle) {
  ui::Component& parts = owner();
  const PropertyStepper* active = ActiveStepper();
  const PropertyStepper& stepper = active ? *active : idle;
  if (!active) {
    parts.SetText(stepper.text, std::string(stepper.whenIdle));
    parts.SetVisible(stepper.up, false);
    parts.SetVisible(stepper.down, false);
    return;
  }
  double value = _data->GetPropertyInt(stepper.property);
  if (stepper.decimals < 0) {
    parts.SetText(stepper.text, _data->GetProperty(stepper.property));
  } else {
    value = Reading(stepper);
    if (stepper.leavesRecord) _ownValue = static_cast<std::int64_t>(value);
    parts.SetText(stepper.text, fmt::format("{:.{}f}", value, stepper.decimals));
  }
  parts.SetVisible(stepper.up, value < stepper.highest);
  parts.SetVisible(stepper.down, value > stepper.lowest);
}

// A set start is cancelled at once; otherwise the user picks its time first. While one is on its way a
// tap does nothing: a slow server still has it, and the busy indicator may have given up waiting.
void PropertyPanelView::OnTimedStart() {
  if (*_timedStartOnItsWay) return;
  if (_data->GetProperty("timing").empty())
    return Screens::Enter(screen::CModuleSiderbarTimingSetTime, {.broadcast = true});
  SendTimedStart(0, "0");
}

void PropertyPanelView::OnTimeChosen(const EventContext& event) {
  if (const DateTime* moment = event.DataIf<DateTime>())
    SendTimedStart(TimeConvert::GetTimeStamp(*moment), "1");
}

// The device's record tells whether it took: the reply only matters when it fails, even after the panel
// has closed.
void PropertyPanelView::SendTimedStart(std::int64_t time, std::string_view status) {
  if (std::exchange(*_timedStartOnItsWay, true)) return;
  const auto onReply = [onItsWay = _timedStartOnItsWay](const Json& reply) {
    *onItsWay = false;
    CNetReturn::ToastFailure(reply);
  };
  Request(CAppRequestUrlConfig::timingOpen,
          {{"deviceId", _data->_id},
           {"time", time},
           {"status", status},
           {"homeId", CDataMainData::o().currentHomeId()}},
          Unowned(onReply), Busy::Shown);
}

// "将为您于明日07:30:00开机": the day is named when the start is not today by the server's clock.
void PropertyPanelView::ShowTimedStart(const PropertyTimedStart& start) {
  auto& key = owner().Child<ui::Component>(start.child);
  const bool set = !_data->GetProperty("timing").empty();
  key.SetPage("c1", set ? "on" : "off");
  const DateTime at = TimeConvert::GetTime(_data->GetPropertyLong("timingTime"));
  const bool today = at.date() == TimeConvert::Now().date();
  key.SetText(start.text, "将为您于" + std::string(today ? "" : "明日") + at.Format("HH:mm:ss") + "开机");
}

void PropertyPanelView::OpenHelp() {
  const std::string page = CApplicationConfig::o().HELP_WEB_URL + std::string(_panel.helpPage);
  Screens::Enter(screen::CModuleSoundBoxXiaoduIntro,
                 _panel.helpPage.empty() ? std::string(_panel.voiceGuide) : page);
}

}  // namespace domovane

namespace domovane {
namespace {

int Span(const PropertySlider& slider) {
  return std::max(1, slider.highest - slider.lowest);
}

// The value at a place on the slider, as a finger leaves it.
int ValueAt(const PropertySlider& slider, double place) {
  return static_cast<int>(place * Span(slider) / 100 + slider.lowest);
}

}  // namespace

void PropertyPanelView::BindSlider(const PropertySlider& slider) {
  auto& bar = owner().Child<ui::Slider>(slider.child);
  // Whole steps, so that a finger that lands a hair off the grip's centre still lifts on its place.
  bar.SetRange(0, 100);
  bar.Set("wholeNumbers", true);
  bar.OnChanged(Bind(&PropertyPanelView::OnSliderMoved, &slider));
  // A touch anywhere on the slider is one on its grip, and the lifting of the finger ends it.
  bar.OnRelease(Bind(&PropertyPanelView::OnSliderReleased, &slider));
}

int PropertyPanelView::Reported(const PropertySlider& slider) const {
  return State().GetPropertyInt(slider.property, slider.absent.value_or(0));
}

// Placed by rounding up, so that a finger that lifts without moving sends what the device reported.
void PropertyPanelView::ShowSlider(const PropertySlider& slider) {
  ui::Component& parts = owner();
  auto& bar = parts.Child<ui::Slider>(slider.child);
  if (slider.absent) {
    const bool shown = Reported(slider) != *slider.absent;
    bar.SetVisible(shown);
    if (!slider.hidesWith.empty()) parts.SetVisible(slider.hidesWith, shown);
    if (!shown) return;
  }
  if (!slider.onlyWhile.empty() && State().GetPropertyInt(slider.onlyWhile) == 0) {
    if (!bar.dragging()) bar.SetValue(0);
    if (!slider.text.empty()) parts.SetText(slider.text, "0");
    return;
  }
  const int value = std::clamp(Reported(slider), slider.lowest, slider.highest);
  const int span = Span(slider);
  if (!bar.dragging()) bar.SetValue(((value - slider.lowest) * 100 + span - 1) / span);
  if (!slider.text.empty()) parts.SetText(slider.text, std::to_string(value));
}

void PropertyPanelView::OnSliderMoved(const PropertySlider* slider) {
  if (slider->text.empty()) return;
  const double place = owner().Child<ui::Slider>(slider->child).value();
  owner().SetText(slider->text, std::to_string(ValueAt(*slider, place)));
}

void PropertyPanelView::OnSliderReleased(const PropertySlider* slider) {
  const double place = owner().Child<ui::Slider>(slider->child).value();
  const std::int64_t chosen = ValueAt(*slider, place);
  if (!slider->sendsSame && chosen == Reported(*slider)) return;
  sender().SendData(slider->property, PropValue(chosen));
}

}  // namespace domovane
