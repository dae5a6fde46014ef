// CDataDev: its contexts, and adding and editing devices.

#include "home/model/services/data_dev.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/log.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/device_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "home/model/consts.h"
#include "home/model/control/commands.h"
#include "home/model/rules/device_controller.h"
#include "net/net_return.h"

namespace domovane {

using Routes = CAppRequestUrlConfig;

void CDataDev::OnEnter(const Param& param) {
  const auto device = ParamAs<DevicePtr>(param);
  if (!device) return;

  const DevicePtr speaker = SoundBoxAbove(*device);
  // Without a speaker above, the device itself takes this place. That is how a page opened on a
  // speaker finds it, since SoundBoxAbove() gives null for a speaker.
  _soundboxInfo = speaker ? speaker : device;
  // The flag is lowered here but not raised. OnExit() raises it again, and without that the next
  // device would start with the last one's answer.
  if (speaker) isSoundboxSub = false;
  CLog::Debug(fmt::format("soundbox type {} {} 是不是添加音箱的直属子设备 {}", _soundboxInfo->e_model,
                          _soundboxInfo->e_type, isSoundboxSub));
}

void CDataDev::OnExit() {
  _soundboxInfo = nullptr;
  isSoundboxSub = true;
  isMainIndexClick = true;
}

Json CDataDev::RoomId() const {
  return _currentRoom ? Json(_currentRoom->_id) : Json();
}

JsonObject CDataDev::NewDevice(JsonObject body) const {
  body["deviceName"] = _name;
  body["brand"] = _brand;
  body["deviceType"] = _type;
  return body;
}

// A device that is driven by a code set.
JsonObject CDataDev::NewRemote(JsonObject body, Text typeCode, Text typeName, Text emodel) const {
  body = NewDevice(std::move(body));
  body["typeCode"] = typeCode;
  body["typeName"] = typeName;
  // An empty model and an operator id of 0 or less are left out of the body, not sent as blanks.
  if (!emodel.empty()) body["e_model"] = emodel;
  if (_provider.spId > 0) AddOpertaionProp(body["props"].emplace_array(), "SPID", _provider.spId);
  return body;
}

// A slow server outlasts the busy indicator, and a second tap on a confirm key meanwhile would add the same
// device twice: the same add while it is on its way is not sent again, and gives the number of the one that
// was. Its answer, or the request's time-out, lets it go again.
int CDataDev::RequestAdd(Text route, JsonObject body) {
  // The key holds the whole body, so the same add in another room or with another code set counts
  // as a different one and is sent.
  std::string key = fmt::format("{} {}", route, json::Write(body));
  if (const auto sent = _addsUnderway.find(key); sent != _addsUnderway.end()) return sent->second;
  const int add = ++_adds;
  // The key is copied here, before the reply takes it by move, and is in the map before the
  // request starts.
  _addsUnderway.emplace(key, add);
  const auto onReply = [key = std::move(key), add](const ResponseData<DModelDeviceId>& reply) {
    CDataDev& self = CDataDev::o();
    // The key goes before the result is tested, so a failed add can be tried again.
    self._addsUnderway.erase(key);
    if (!CNetReturn::SucceededOrToast(reply)) return;
    // Set just for the length of the broadcast, so that a listener can tell which add is being
    // answered; 0 means none.
    self._answeredAdd = add;
    Broadcast(CDataConsts::KDataDeviceAddSuc, reply.hasData ? std::any(reply.data.deviceId) : std::any());
    self._answeredAdd = 0;
  };
  Request<DModelDeviceId>(route, std::move(body), Unowned(onReply), Busy::Shown);
  return add;
}

bool CDataDev::IsAdding(int add) const {
  return std::ranges::any_of(_addsUnderway, [add](const auto& sent) { return sent.second == add; });
}

int CDataDev::AddDevice(Text typeCode, Text typeName, Text emodel) {
  return RequestAdd(Routes::adddevice, NewRemote({{"homeGridId", RoomId()}}, typeCode, typeName, emodel));
}

int CDataDev::AddUnder(Text parentId, Text typeCode, Text typeName, Text emodel) {
  return RequestAdd(Routes::addSubDevice,
                    NewRemote({{"parentDeviceId", parentId}}, typeCode, typeName, emodel));
}

int CDataDev::AddSubDevice(Text typeCode, Text typeName) {
  return AddUnder(_parentDeviceId, typeCode, typeName, {});
}

int CDataDev::AddSubGeneralDevice(Text typeCode, Text typeName, Text emodel) {
  // On a page opened for a speaker the flag is still true and the new device goes under that
  // speaker. On one opened for a device already below a speaker, OnEnter() has cleared the flag
  // and _parentDeviceId decides.
  return AddUnder(isSoundboxSub && _soundboxInfo ? _soundboxInfo->_id : _parentDeviceId, typeCode, typeName, emodel);
}

int CDataDev::AddSetTopBox(Text typeCode, Text typeName) {
  // Without a parent device the box goes straight into the current room.
  if (_parentDeviceId.empty()) return AddDevice(typeCode, typeName);
  return AddSubDevice(typeCode, typeName);
}

int CDataDev::AddBed(Text deviceNameType) {
  JsonObject body = NewDevice({{"homeGridId", RoomId()}});
  body["e_model"] = "bed_ravendo";
  body["deviceNameType"] = deviceNameType;
  // Any type but "bed_single" counts as a bed for two.
  AddOpertaionProp(body["props"].emplace_array(), "personNum", deviceNameType == "bed_single" ? "1" : "2");
  return RequestAdd(Routes::adddevice, std::move(body));
}

// A slow server outlasts the busy indicator, and a second tap meanwhile would delete or rename the device
// again, its refusal following the first one's success. The answer, or the request's time-out, frees it.
void CDataDev::EditOnce(Text route, Text deviceId, JsonObject body, Callback<> onSuccess) {
  // The key leaves out the body: while one rename of a device is on its way, a second is dropped
  // even with a different name, and its onSuccess is not called. A move of the same device has
  // another route and may run beside it.
  const std::string key = fmt::format("{} {}", route, deviceId);
  if (!_editing.Begin(key)) return;
  const auto onReply = [key, onSuccess](const Json& reply) {
    CDataDev::o()._editing.End(key);
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) onSuccess();
  };
  Request(route, std::move(body), Unowned(onReply), Busy::Shown);
}

void CDataDev::DelDevice(Text deviceId, bool delForever) {
  EditOnce(Routes::deleteDevice, deviceId, {{"deviceIds", JsonArray{deviceId}}, {"delForever", delForever}},
           [] { Broadcast(CDataConsts::KDataDelDevice); });
}

void CDataDev::UpdateDeviceName(Text deviceId, Text newName) {
  EditOnce(Routes::updateDeviceName, deviceId, {{"deviceId", deviceId}, {"newName", newName}},
           [] { Broadcast(CDataConsts::KDataUpdateDeviceName); });
}

void CDataDev::UpdateLightName(const DevicePtr& device, Text newName) {
  // The record changes after the server agrees and before the broadcast, so that listeners find
  // the new name in it. The name is copied because the reply comes after this call has returned.
  const auto renamed = [device, name = std::string(newName)] {
    device->SetDescribed(&DModelMainDeviceInfo::e_name, name);
    Broadcast(CDataConsts::KDataUpdateDeviceName);
  };
  EditOnce(Routes::updateDeviceName, device->_id, {{"deviceId", device->_id}, {"newName", newName}},
           Unowned(renamed));
}

void CDataDev::MoveDevice(Text deviceId, Text homeGridId) {
  EditOnce(Routes::moveDevice, deviceId, {{"deviceId", deviceId}, {"homeGridId", homeGridId}}, [] {
    Tips::Show("您已经成功移动设备");
    Broadcast(CDataDeviceConsts::DeviceMoveSuc);
  });
}

void CDataDev::SetDeviceType(Text id, Text e_type) {
  EditOnce(Routes::setDeviceType, id, {{"deviceId", id}, {"e_type", e_type}},
           [] { Broadcast(CEventConsts::DeviceTypeSelectResult); });
}

}  // namespace domovane
