/*
 * Fills a recycled row with a device and turns taps on its button into on/off requests.
 * RefreshWithData() has to run first, because drawing and the tap handlers work on the row it
 * stores. A tap on a device that cannot be controlled ends in a message or an offer of setup.
 * Otherwise the cached record changes at once, and the request goes out either immediately or when
 * the timer fires. A tap that still waits is kept in _unsentTap, which DrawSwitch() reads too.
 */
#include "home/screens/device_list/device_row.h"

#include "framework/consts/request_urls.h"
#include "framework/dialogs/dialogs.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "home/model/setup/hardware_flows.h"
#include "home/screens/device_list/dispatch.h"
#include "net/net_return.h"
#include "platform/ui/packages.h"

namespace domovane {
namespace {

// Taps "on" at 0 s, "off" at 0.2 s and "on" at 0.4 s send "on" at 0 s and "on" at 0.5 s. The tick
// at 1.0 s finds nothing waiting and ends the timer.
constexpr double kCoalesceSeconds = 0.5;

// What the row offers when a hub or a unit stands in the way.
struct Repair {
  // Compared by text with the controller's notOnlineMsg, so both must use the same constants.
  std::string_view reason;
  std::string_view question;
  void (*start)(const DModelRoomInfo&);
};

constexpr Repair kRepairs[] = {
    {kNeedsCenterBox, "您还没有绑定控制设备\n是否要进行绑定？", ScanCenterBox},
    {kCenterBoxOffline, "控制主控不在线\n是否需要重新配置控制主控？", OpenCenterBoxOfflineHelp},
    {kNeedsTerminal, "您还没有绑定控制单元\n是否要进行绑定？", ScanTerminal},
    {kTerminalOffline, "控制单元不在线\n是否需要重新配置控制单元？", OpenTerminalOfflineHelp},
};

const char* PageOfLevel(int level) {
  if (level == DModelMainDeviceItem::TWO_LEVEL_DEVICE) return "two";
  return level == DModelMainDeviceItem::THREE_LEVEL_DEVICE ? "three" : "main";
}

// The special icon needs two or three lights and an item in the package; otherwise the
// controller's own image is used.
std::string IconOf(DModelMainDeviceInfo& device) {
  if (device.IsControl_zpk() && (device.lightCount == 2 || device.lightCount == 3)) {
    const std::string item = "设备类型_开关" + std::to_string(device.lightCount) + "_zpk";
    if (ui::Packages::o().Has("updateIcon", item)) return ui::ItemUrl("updateIcon", item);
  }
  return device.GetController().GetImgUrl();
}

// Empty for a device that can be controlled.
std::string OfflineReason(DModelMainDeviceInfo& device) {
  const DeviceControllerBase& rules = device.GetController();
  const DeviceControllerBase* carrier = rules.GetParentController();
  const auto parent = carrier ? std::dynamic_pointer_cast<DModelMainDeviceInfo>(carrier->device()) : nullptr;
  // A device carried by a sound box shows no note, whatever its own check would say.
  if (parent && parent->e_type == "soundBox" && device.e_type != "soundBox") return {};
  if (device.IsLockYeeuu() && !rules.IsInit()) return rules.GetNotInitMessage();
  return rules.CheckCanControl().notOnlineMsg;
}

}  // namespace

void BaseDeviceItemView::setStatus(int status, bool openButtonVisable) {
  const bool known = status == 0 || status == 1;
  openButton.SetVisible(openButtonVisable);
  arrowImage.SetVisible(!openButtonVisable);
  openButton.SetEnabled(known);
  openButton.SetSelected(status == 1);
  // With the button shown, 1 gives "good", 0 gives "fault" and -1 gives "off". Without the button
  // it is "good" for any status.
  flagImage.SetColor(status == 1 || !openButtonVisable ? "good" : known ? "fault" : "off");
}

void BaseDeviceItemView::ShowOffline(std::string_view reason) {
  offlineView.SetText(reason);
  offlineView.SetVisible(!reason.empty());
}

MainDeviceListDeviceItem::MainDeviceListDeviceItem(BaseDeviceItemView& view) : QELViewLogic(view) {
  view.openButton.OnClick(Bind(&MainDeviceListDeviceItem::OnOpenClick));
  view.OnClick(Bind(&MainDeviceListDeviceItem::OnItemClick));
}

void MainDeviceListDeviceItem::RefreshWithData(const DModelMainDeviceItem& row, RoomPtr room) {
  DModelMainDeviceInfo& device = *row.deviceInfo;
  // Must come before deviceItem is replaced: a waiting tap is sent to whatever deviceInfo() names
  // at that moment. A refresh with the same device leaves the timer and the tap alone.
  if (deviceInfo() && deviceInfo()->_id != device._id) StopDelayControl();
  deviceItem = row;
  currentRoom = std::move(room);

  BaseDeviceItemView& view = content();
  view.nameTextView.SetText(device.getName());
  view.roomTextView.SetText(device.roomName == "无" ? "" : device.roomName);
  view.iconLoader.SetUrl(IconOf(device));
  view.c1.SetPage(PageOfLevel(row.level));
  view.c2.SetPage(device.GetController().IsInit() ? "normal" : "unregister");
  view.ShowOffline(OfflineReason(device));
  DrawSwitch();
}

void MainDeviceListDeviceItem::DrawSwitch() {
  const DeviceControllerBase& rules = deviceInfo()->GetController();
  // A press and an arrow promise a screen, which a row that opens nothing does not have.
  const bool opens = OpensDeviceScreen(deviceItem);
  content().Set("opens", opens);
  if (!rules.HasOpenButton()) {
    content().setStatus(1, false);
    // setStatus() has just shown the arrow because the button is hidden, so this has to follow it.
    return content().arrowImage.SetVisible(opens);
  }
  // The echo of an earlier tap must not undo one that is yet to be sent.
  const bool on = _unsentTap.value_or(deviceInfo()->GetPropertyInt("status", -1) != 0);
  // A device that is not set up gets -1, which disables its button.
  content().setStatus(rules.IsInit() ? on : -1, true);
}

void MainDeviceListDeviceItem::OnItemClick() {
  OpenDeviceScreen(deviceItem);
}

void MainDeviceListDeviceItem::OnOpenClick(EventContext& click) {
  // Keeps the tap from also reaching the row's own click handler, which would open the device's
  // screen.
  click.StopPropagation();
  // The button already shows the state the tap asks for, hence the flip back below when the device
  // cannot be controlled.
  const bool on = content().openButton.selected();
  if (const DeviceOnlineStruct state = deviceInfo()->GetController().CheckCanControl(); !state.isOnline) {
    content().openButton.SetSelected(!on);
    return OfferRepair(state.notOnlineMsg);
  }
  // The record takes the new state before any reply, for tapped states that wait as well as for
  // those sent at once.
  deviceInfo()->SetPropertyInt("status", on);
  CDataMainData::o().SetSingleDeviceData(deviceInfo());

  const Callback<> window = Bind(&MainDeviceListDeviceItem::DelayControl);
  // The running timer itself marks the window. Later taps overwrite one another in _unsentTap, so
  // only the last survives.
  if (content().HasTimer(window)) {
    _unsentTap = on;
    return;
  }
  RealOpenClose(on);
  content().AddTimerForever(kCoalesceSeconds, window);
}

void MainDeviceListDeviceItem::OfferRepair(const std::string& reason) {
  const auto repair = std::ranges::find(kRepairs, reason, &Repair::reason);
  // A reason without a repair, such as one that setup cannot cure, is only shown.
  if (repair == std::end(kRepairs)) {
    ConfirmDialog::PopWithMessage(reason);
    return;
  }
  // By the time of the answer this row may show another room's device.
  QuestionDialog::PopWithMessage(repair->question,
                                 Bind([repair, room = currentRoom] { repair->start(*room); }));
}

void MainDeviceListDeviceItem::DelayControl() {
  // A tick without a waiting tap closes the window, so the next tap is sent at once again.
  if (!_unsentTap) return StopDelayControl();
  RealOpenClose(*std::exchange(_unsentTap, std::nullopt));
}

void MainDeviceListDeviceItem::StopDelayControl() {
  // Sends the waiting tap instead of dropping it, then removes the timer. The exchange empties
  // _unsentTap, so it cannot go out twice.
  if (_unsentTap) RealOpenClose(*std::exchange(_unsentTap, std::nullopt));
  content().RemoveTimer(Bind(&MainDeviceListDeviceItem::DelayControl));
}

// A failure is not rolled back: the device's next push corrects the row.
void MainDeviceListDeviceItem::RealOpenClose(bool on) {
  // The value travels as the text "1" or "0", in a list of one property.
  const JsonObject status = {{"name", "status"}, {"method", "set"}, {"value", on ? "1" : "0"}};
  EventCollection::Request(
      CAppRequestUrlConfig::remoteControll,
      {{"deviceId", deviceInfo()->_id},
       {"deviceType", deviceInfo()->e_type},
       {"props", JsonArray(1, status)}},
      [](const Json& reply) { CNetReturn::Succeeded(reply); }, Busy::Hidden);
}

}  // namespace domovane
