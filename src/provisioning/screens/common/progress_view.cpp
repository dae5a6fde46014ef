#include "provisioning/screens/common/progress_view.h"

#include <fmt/core.h>

#include "framework/consts/net_msg_consts.h"
#include "home/model/records/device.h"

namespace domovane {
namespace {

constexpr char kStatus[] = "initStatus";

}  // namespace

void SetupProgressView::StartProgress(const Pace& pace) {
  _pace = pace;
  _progress = 0;
  AddTimer(pace.interval, pace.ticks, Bind(&SetupProgressView::_ConfigProgress));
}

void SetupProgressView::_ConfigProgress() {
  if (_progress >= _pace.most) return OnProgressStalled();
  _progress += _pace.step;
  SetText(kStatus, fmt::format("{}{}%", _pace.prefix, _progress));
}

void SetupProgressView::StopProgress() {
  RemoveTimer(Bind(&SetupProgressView::_ConfigProgress));
}

void SetupProgressView::SetStatus(std::string_view text) {
  StopProgress();
  SetText(kStatus, text);
}

void SetupProgressView::SetTimeOut(double seconds, Callback<> onTimeOut) {
  _onTimeOut = std::move(onTimeOut);
  DelayCall(seconds, Bind(&SetupProgressView::OnTimeOut));
}

void SetupProgressView::CancelTimeOut() {
  RemoveTimer(Bind(&SetupProgressView::OnTimeOut));
}

void SetupProgressView::OnTimeOut() {
  _onTimeOut();
}

// Waiting again replaces the wait: one report must not end the set-up twice.
void SetupProgressView::AwaitOnline(std::string deviceId, Callback<const DevicePtr&> onOnline) {
  StopAwaiting();
  _awaitedId = std::move(deviceId);
  _onOnline = std::move(onOnline);
  AddNetListener(CNetMsgConsts::onDeviceStatusData, Bind(&SetupProgressView::OnDeviceData));
}

void SetupProgressView::StopAwaiting() {
  RemoveNetListener(CNetMsgConsts::onDeviceStatusData, Bind(&SetupProgressView::OnDeviceData));
}

void SetupProgressView::OnDeviceData(const Json& push) {
  for (const DevicePtr& device : FromJson<DeviceList>(json::Get(push, "devices"))) {
    if (device->_id != _awaitedId || !device->isOnline) continue;
    StopAwaiting();
    return _onOnline(device);
  }
}

}  // namespace domovane
