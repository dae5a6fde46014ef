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
    : _card(view.AddChild(ui::Create("common", "控制界面设备掉线提示"))) {
  _card.SetPosition(0, kTop);
  _card.SetVisible(false);
}

void OfflineMask::Fit() {
  Fit(kTop);
}

// Lower down, it stops at the same foot.
void OfflineMask::Fit(double top) {
  _card.SetY(top);
  if (top > kTop) _card.Set("keepsAbove", true);
  _card.SetHeight(CApplicationConfig::o().STAGE_HEIGHT - kShortfall - (top - kTop));
}

void OfflineMask::Hide() {
  _card.SetVisible(false);
}

void OfflineMask::Show(const DevicePtr& device) {
  const DeviceOnlineStruct state = device->GetController().CheckCanControl();
  _card.SetVisible(!state.isOnline);
  _card.SetText(kReason, state.notOnlineMsg);
  if (state.isOnline) return;

  const ModelDevicePtr culprit = state.notOnlineDevice ? state.notOnlineDevice : device;
  ui::Object& button = _card.Child(kButton);
  button.SetText(state.notOnlinebtn);
  if (state.notOnlinebtn == kAddParentButton)
    return button.OnClick(_card.Bind([culprit] { culprit->GetController().AddParent(); }));

  if (const auto main = std::dynamic_pointer_cast<DModelMainDeviceInfo>(culprit))
    _card.SetText(kReason, main->getName() + "不在线");
  button.OnClick(_card.Bind([device, culprit] {
    SetupContext::o().SetHomeGrid(device->homeGrid);
    culprit->GetController().Reset();
  }));
}

}  // namespace domovane
