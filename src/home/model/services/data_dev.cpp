// CDataDev: its contexts, and adding and editing devices.

#include "home/model/services/data_dev.h"

#include <fmt/core.h>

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
  _soundboxInfo = speaker ? speaker : device;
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
  if (!emodel.empty()) body["e_model"] = emodel;
  if (_provider.spId > 0) AddOpertaionProp(body["props"].emplace_array(), "SPID", _provider.spId);
  return body;
}

// A slow server outlasts the busy indicator, and a second tap on a confirm key meanwhile would add the same
// device twice. Its answer, or the request's time-out, lets it go again.
void CDataDev::RequestAdd(Text route, JsonObject body) {
  std::string add = fmt::format("{} {}", route, json::Write(body));
  if (!_adding.Begin(add)) return;
  const auto onReply = [add = std::move(add)](const ResponseData<DModelDeviceId>& reply) {
    CDataDev::o()._adding.End(add);
    if (!CNetReturn::SucceededOrToast(reply)) return;
    Broadcast(CDataConsts::KDataDeviceAddSuc, reply.hasData ? std::any(reply.data.deviceId) : std::any());
  };
  Request<DModelDeviceId>(route, std::move(body), Unowned(onReply), Busy::Shown);
}

void CDataDev::AddDevice(Text typeCode, Text typeName, Text emodel) {
  RequestAdd(Routes::adddevice, NewRemote({{"homeGridId", RoomId()}}, typeCode, typeName, emodel));
}

void CDataDev::AddUnder(Text parentId, Text typeCode, Text typeName, Text emodel) {
  RequestAdd(Routes::addSubDevice, NewRemote({{"parentDeviceId", parentId}}, typeCode, typeName, emodel));
}

void CDataDev::AddSubDevice(Text typeCode, Text typeName) {
  AddUnder(_parentDeviceId, typeCode, typeName, {});
}

void CDataDev::AddSubGeneralDevice(Text typeCode, Text typeName, Text emodel) {
  AddUnder(isSoundboxSub && _soundboxInfo ? _soundboxInfo->_id : _parentDeviceId, typeCode, typeName, emodel);
}

void CDataDev::AddSetTopBox(Text typeCode, Text typeName) {
  if (_parentDeviceId.empty()) return AddDevice(typeCode, typeName);
  AddSubDevice(typeCode, typeName);
}

void CDataDev::AddBed(Text deviceNameType) {
  JsonObject body = NewDevice({{"homeGridId", RoomId()}});
  body["e_model"] = "bed_ravendo";
  body["deviceNameType"] = deviceNameType;
  AddOpertaionProp(body["props"].emplace_array(), "personNum", deviceNameType == "bed_single" ? "1" : "2");
  RequestAdd(Routes::adddevice, std::move(body));
}

// A slow server outlasts the busy indicator, and a second tap meanwhile would delete or rename the device
// again, its refusal following the first one's success. The answer, or the request's time-out, frees it.
void CDataDev::EditOnce(Text route, Text deviceId, JsonObject body, Callback<> onSuccess) {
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
