/*
 * Builds the offline card on first need and keeps its text, key and place in step with the
 * device's state. Show decides whether it is seen and what its key does, while Fit only records
 * the top until there is a card to place.
 */
#include "panels/base/offline_mask.h"

#include "framework/config/application_config.h"
#include "home/model/rules/device_controller.h"
#include "home/model/setup/setup_context.h"
#include "platform/ui/component.h"

namespace domovane {
namespace {

// The card, with its reason and its key.
constexpr char kReason[] = "n148/title";
constexpr char kButton[] = "n148/confirmButton";

constexpr double kTop = 128;
constexpr double kShortfall = 88;

}  // namespace

OfflineMask::OfflineMask(ui::Component& view)
    : _view(view), _index(static_cast<int>(view.children().size())), _top(kTop) {}

ui::Component& OfflineMask::Card() {
  if (_card) return *_card;
  const auto card = ui::Create(kPackage, kComponent);
  _card = card.get();
  // Placed first, so that it is never taken for a window's notice, which lies at the stage's top.
  Place();
  _view.AddChildAt(*card, _index);
  _card->SetX(0);
  _card->SetVisible(false);
  return *_card;
}

void OfflineMask::Fit() {
  Fit(kTop);
}

// Lower down, it stops at the same foot.
void OfflineMask::Fit(double top) {
  _top = top;
  if (_card) Place();
}

// Height shrinks by as much as the top moves down: at 128 it is the stage's height less 88, at 200
// less 160, so the foot stays put.
void OfflineMask::Place() {
  _card->SetY(_top);
  if (_top > kTop) _card->Set("keepsAbove", true);
  _card->SetHeight(CApplicationConfig::o().STAGE_HEIGHT - kShortfall - (_top - kTop));
}

void OfflineMask::Hide() {
  if (_card) _card->SetVisible(false);
}

void OfflineMask::Show(const DevicePtr& device) {
  const DeviceOnlineStruct state = device->GetController().CheckCanControl();
  // An online device without a card needs nothing; going on would make one only to hide it.
  if (state.isOnline && !_card) return;
  ui::Component& card = Card();
  card.SetVisible(!state.isOnline);
  card.SetText(kReason, state.notOnlineMsg);
  if (state.isOnline) return;

  // The device at fault may be another than the one shown, such as its parent; with none named,
  // the shown one is taken.
  const ModelDevicePtr culprit = state.notOnlineDevice ? state.notOnlineDevice : device;
  ui::Object& button = card.Child(kButton);
  button.SetText(state.notOnlinebtn);
  if (state.notOnlinebtn == kAddParentButton)
    return button.OnClick(card.Bind([culprit] { culprit->GetController().AddParent(); }));

  // Replaces the state's message with the culprit's name, but only for a main device; other kinds
  // keep the message set above.
  if (const auto main = std::dynamic_pointer_cast<DModelMainDeviceInfo>(culprit))
    card.SetText(kReason, main->getName() + "不在线");
  // The home grid comes from the device shown, not the culprit, and is set before Reset runs.
  button.OnClick(card.Bind([device, culprit] {
    SetupContext::o().SetHomeGrid(device->homeGrid);
    culprit->GetController().Reset();
  }));
}

}  // namespace domovane
