// How a panel's record and the house cache follow each other: merges, the echo window, stepped values and
// the write-back.

#include <algorithm>

#include "home/model/cache/main_data.h"
#include "panels/base/control_base_view.h"

namespace domovane {
namespace {

// Used when the length chosen for the echo window is not above zero.
constexpr double kEchoSeconds = 1;

bool Same(const JsonObject& one, const JsonObject& other, std::string_view name) {
  return json::Get(one, name) == json::Get(other, name);
}

}  // namespace

void ControlBaseView::_OnUpdateHouse() {
  const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id);
  // A device that the cache does not hold leaves the panel's record as it was.
  if (InTrial() || !cached) return;

  _data->SetDescribed(&DModelMainDeviceInfo::e_name, cached->e_name);
  _data->SetDescribed(&DModelMainDeviceInfo::subDevices, cached->subDevices);
  _data->SetDescribed(&DModelMainDeviceInfo::homeGrid, cached->homeGrid);
  _data->SetDescribed(&DModelMainDeviceInfo::subDeviceIds, cached->subDeviceIds);
  _data->SetDescribed(&DModelMainDeviceInfo::roomName, cached->roomName);
  _data->isInit = cached->isInit;
  _data->isOnline = cached->isOnline;
  _data->SetDescribed(&DModelMainDeviceInfo::studyData, cached->studyData);
  MergeProps(*cached);

  _OnDeviceDataChanged(cached);
  _RefreshData();
}

// Takes the cached map whole when the panel always syncs and no echo window protects delayed
// properties. Otherwise it decides name by name, and a panel that does not always sync takes over
// no differing value except the frequency.
void ControlBaseView::MergeProps(const DModelMainDeviceInfo& cached) {
  const auto& delayed = _traits.delaySyncProps;
  if (_traits.alwaysSyncServer && (!_hasLocalControl || delayed.empty())) return TakeProps(cached.props);

  // A copy, because the two records may share one map.
  for (const auto& [name, value] : JsonObject(*cached.props)) {
    const bool wanted = _traits.alwaysSyncServer && !_stepped.contains(name) &&
                        std::ranges::count(delayed, std::string_view(name)) == 0;
    // Taking an equal value changes nothing on the panel but records it in _agreed, so WriteBack()
    // no longer counts it as a local change. With a delayed property at 60 on the panel, a cached
    // 40 is passed over and a cached 60 is taken.
    if (wanted || Same(*_data->props, *cached.props, name)) TakeProp(name, value);
  }
  if (!_traits.alwaysSyncServer) TakeProp("frequency", Json(cached.GetProperty("frequency")));
}

// A value that is still being stepped outlasts any update.
void ControlBaseView::TakeProps(std::shared_ptr<JsonObject> props) {
  // _agreed holds the values last taken from outside. It is copied before the stepped values go on
  // top, so these still count as the panel's own changes.
  _agreed = *props;
  _data->props = std::move(props);
  for (const auto& [name, value] : _stepped) _data->SetProperty(name, value);
}

void ControlBaseView::TakeProp(std::string_view name, const Json& value) {
  _agreed[name] = value;
  _data->SetProperty(name, value);
}

DevicePtr ControlBaseView::OwnDeviceIn(const EventContext& event) const {
  const DevicePtr* device = event.DataIf<DevicePtr>();
  return device && *device && (*device)->_id == _data->_id ? *device : nullptr;
}

void ControlBaseView::_OnDeviceUpdateTriggerByOthers(const EventContext& event) {
  const DevicePtr device = OwnDeviceIn(event);
  if (!device) return;
  // Inside the echo window too. What the device reported meanwhile is still taken at the window's end.
  TakeProps(std::make_shared<JsonObject>(*device->props));
  _OnDeviceDataChanged(device);
  _RefreshData();
}

void ControlBaseView::_OnDeviceUpdateTriggerByDevice(const EventContext& event) {
  if (!_hasLocalControl) return _OnDeviceUpdateTriggerByOthers(event);
  // Inside the echo window a report is only parked, each one replacing the last. It may still
  // carry the value from before the command and would make the control jump back.
  if (const DevicePtr device = OwnDeviceIn(event)) _tempRemoteData = *device->props;
}

void ControlBaseView::_OnSendRemoteControl() {
  // A report parked before this command may predate it, so it is dropped.
  _tempRemoteData.reset();
  _hasLocalControl = true;
  // The exchange makes the special length count for one window only. With _nextEchoSeconds at 3
  // and echoSeconds at 0, this window lasts 3 seconds and the next one kEchoSeconds.
  const double seconds = std::exchange(_nextEchoSeconds, std::nullopt).value_or(_traits.echoSeconds);
  DelayCall(seconds > 0 ? seconds : kEchoSeconds, Bind(&ControlBaseView::_OnSendRemoteControlDelay));
}

void ControlBaseView::_OnSendRemoteControlDelay() {
  _hasLocalControl = false;
  if (auto parked = std::exchange(_tempRemoteData, std::nullopt)) {
    TakeProps(std::make_shared<JsonObject>(std::move(*parked)));
    _RefreshData();
  }
}

void ControlBaseView::_StopControlDelay() {
  // The window is closed by hand on the next line, so its timer must not close it again later.
  RemoveTimer(Bind(&ControlBaseView::_OnSendRemoteControlDelay));
  _OnSendRemoteControlDelay();
}

// The cache takes only what the panel has changed, and only where it has heard nothing newer itself.
void ControlBaseView::WriteBack() {
  DevicePtr merged;
  if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id)) {
    merged = cached->ShallowCopy();
    // The copied record gets a map of its own before anything is set, so holders of the cached
    // record do not see its properties change.
    merged->props = std::make_shared<JsonObject>(*cached->props);
    for (const auto& [name, value] : *_data->props) {
      // Compares three values. If _agreed has 20, the panel 50 and the cache 20, then 50 is
      // written; if the cache has moved to 30 meanwhile, 30 stays.
      if (!Same(*_data->props, _agreed, name) && Same(*cached->props, _agreed, name))
        merged->SetProperty(name, value);
    }
  }
  CDataMainData::o().SetSingleDeviceData(merged);
}

void ControlBaseView::Step(std::string_view property, int by, int whenMissing, double pause) {
  // The sum is made in 64 bits, so a step from a value near the int limit does not overflow. For a
  // missing property with whenMissing 20 and by 5, 25 is sent.
  SendAfterPause(property, std::int64_t{_data->GetPropertyInt(property, whenMissing)} + by, pause);
}

void ControlBaseView::SendAfterPause(std::string_view property, PropValue value, double pause) {
  // From here until it is sent, the value is put back over any update by TakeProps(). Steps on one
  // property share one entry, so 21, 22 and 23 within a pause go out as 23 alone.
  _stepped[property] = value.value;
  DelayCall(pause, Bind(&ControlBaseView::SendStepped));
  sender().SetLocalProperty(property, std::move(value));
}

void ControlBaseView::SendStepped() {
  // FlushData() can get here before the pause is over, and the timer would then have nothing left
  // to send.
  RemoveTimer(Bind(&ControlBaseView::SendStepped));
  // _stepped is emptied before the first send, so the loop walks a map of its own and the values
  // are no longer held against updates.
  for (const auto& [name, value] : std::exchange(_stepped, {})) sender().SendData(name, value);
}

void ControlBaseView::FlushData() {
  if (!_sender) return;
  // The stepped values go to the sender first, so that the flush covers them too.
  SendStepped();
  _sender->FlushRemoteData();
}

}  // namespace domovane
