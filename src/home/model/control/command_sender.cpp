#include "home/model/control/command_sender.h"

#include <map>

#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/store/data_store.h"
#include "home/model/control/data_control.h"
#include "home/model/services/data_dev.h"
#include "home/model/study/study.h"
#include "net/net_return.h"
#include "platform/engine/clock.h"

namespace domovane {
namespace {

constexpr double kThrottleSeconds = 0.3;

using ExtendKeys = std::vector<DModelExtend>;

struct RowSenders : Singleton<RowSenders> {
  std::map<std::string_view, CommandSender> byName;
};

bool InMode(PanelMode mode) {
  return CDataControl::o().enterType() == mode;
}

// A device's extra keys lie in the user's store, under its id.
void StoreExtendKeys(const std::string& deviceId, StoredValue keys) {
  CToolDataStore& store = CToolDataStore::o();
  if (!deviceId.empty()) store.SaveData(std::move(keys), deviceId, false, store.currentUser());
}

std::optional<ExtendKeys> StoredExtendKeys(const std::string& deviceId) {
  const CToolDataStore& store = CToolDataStore::o();
  return store.LoadData<ExtendKeys>(deviceId, store.currentUser());
}

}  // namespace

CommandSender& CommandSender::Of(const SenderRow& row) {
  return RowSenders::o().byName.try_emplace(row.name, row).first->second;
}

void CommandSender::OnEnter(const Param& param) {
  if (const auto panel = ParamAs<PanelParam>(param); panel.data) {
    FlushRemoteData();
    DropExtendKeys();
    _controlData = panel.data;
    _originStudyItem = panel.originItem;
    if (CDataDev::o().isMainIndexClick) CDataDev::o().Enter(_controlData);
  }
  if (!_controlData) _controlData = std::make_shared<DModelMainDeviceInfo>();
  StoreExtendKeys(_controlData->_id, nullptr);
  EnterData(param);
}

void CommandSender::OnExit() {
  ExitData();
  FlushRemoteData();
  DropExtendKeys();
  _controlData = nullptr;
  _originStudyItem = nullptr;
  if (CDataDev::o().isMainIndexClick) CDataDev::o().Exit();
}

bool CommandSender::Intercept(std::string_view enName, const PropValue& enNameVal) {
  if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) {
    Tips::Show("操作成功");
    return true;
  }
  if (!InMode(PanelMode::CodeTest)) return false;
  CDataDev::o().SendTestIrCodeWithProps(CDataDev::o().IrCode(), enName, enNameVal);
  return true;
}

void CommandSender::SendData(std::string_view enName, PropValue enNameVal, SendOptions options) {
  if (Intercept(enName, enNameVal)) return;
  SendToServer(enName, std::move(enNameVal), std::move(options));
}

void CommandSender::SendDataAsState(std::string_view enName, PropValue enNameVal) {
  if (Intercept(enName, enNameVal)) return;
  SetControlData(_controlData, StateSend::ToServer);
  Broadcast(CEventConsts::KSendRemoteControl);
}

void CommandSender::SendDataAndRedraw(std::string_view enName, PropValue enNameVal) {
  if (Intercept(enName, enNameVal)) return;
  SetControlData(_controlData, StateSend::LocalOnly);
  SendToServer(enName, std::move(enNameVal));
}

void CommandSender::SetLocalProperty(std::string_view enName, PropValue enNameVal) {
  if (!_controlData) return;
  _controlData->SetProperty(enName, std::move(enNameVal));
  SetControlData(_controlData, StateSend::LocalOnly);
}

void CommandSender::SetControlData(DevicePtr data, StateSend send) {
  if (!data) return;
  if (!Controls(data->_id)) FlushRemoteData();
  _controlData = std::move(data);
  Broadcast(_row.dataKey, _controlData);
  if (send == StateSend::ToServer && InMode(PanelMode::Control)) SendToServer();
}

void CommandSender::SendToServer() {
  if (_hasDelaySend) return;
  if (!_lastSendTime || Clock::o().Now() - *_lastSendTime > kThrottleSeconds) return SendStateNow();

  _hasDelaySend = true;
  DelayCall(kThrottleSeconds, Bind(&CommandSender::SendStateNow));
}

void CommandSender::FlushRemoteData() {
  if (!_hasDelaySend) return;
  RemoveTimer(Bind(&CommandSender::SendStateNow));
  SendStateNow();
}

void CommandSender::SendStateNow() {
  _hasDelaySend = false;
  _lastSendTime = Clock::o().Now();
  if (_controlData) _RealSendData();
}

void CommandSender::_RealSendData() {
  if (_row.state.empty()) return;

  JsonArray props;
  for (const std::string_view name : _row.state)
    AddOpertaionProp(props, name, _controlData->GetPropertyInt(name));
  JsonObject body = {{"deviceId", _controlData->_id}};
  if (_row.stateNamesKind) body["deviceType"] = _controlData->e_type;
  body["props"] = std::move(props);
  SendCommand(std::move(body));
}

void CommandSender::SendToServer(std::string_view inst, PropValue value, SendOptions options) {
  if (!InMode(PanelMode::Control)) return;
  if (options.deviceId.empty() && !_controlData) return;

  if (!options.propArray)
    AddOpertaionProp(options.propArray.emplace(), inst, std::move(value), options.method);
  JsonObject body = CommandBody(options.deviceId.empty() ? _controlData->_id : options.deviceId,
                                std::move(*options.propArray));
  if (options.notControlDevice) body["notControlDevice"] = true;
  SendCommand(std::move(body));
  Broadcast(CEventConsts::KSendRemoteControl);
}

void CommandSender::SendCommand(JsonObject body) {
  CLog::Debug(json::Write(body) + "-----------设备   request");
  Request(CAppRequestUrlConfig::remoteControll, std::move(body), &CNetReturn::ToastFailure, Busy::Hidden);
}

void CommandSender::GetExtendKeys(bool enforce) {
  if (!_controlData) return;
  const std::string deviceId = _controlData->_id;

  if (!enforce) {
    if (_hasExtend) return Broadcast(CDataConsts::KDataGetExtraKeys);
    if (auto stored = StoredExtendKeys(deviceId)) return HoldExtendKeys(std::move(*stored));
  }
  Request<ExtendKeys>(CAppRequestUrlConfig::getExtraKeys, {{"deviceId", deviceId}},
                      Bind(&CommandSender::OnRemoteExtendKeysData, deviceId), Busy::Hidden);
}

// By now the panel may have closed, or opened again for another device.
void CommandSender::OnRemoteExtendKeysData(const std::string& deviceId,
                                           const ResponseData<ExtendKeys>& reply) {
  CLog::DebugJson(json::Write(ToJson(reply.data)));
  if (!CNetReturn::NotFailed(reply)) return;

  StoreExtendKeys(deviceId, reply.data);
  if (Controls(deviceId)) HoldExtendKeys(reply.data);
}

void CommandSender::HoldExtendKeys(ExtendKeys keys) {
  extend = std::move(keys);
  _hasExtend = true;
  Broadcast(CDataConsts::KDataGetExtraKeys);
}

void CommandSender::DropExtendKeys() {
  extend.clear();
  _hasExtend = false;
}

void CommandSender::getDeviceKeyStudyList() {
  if (!_controlData) return;

  const auto onReply = [this, deviceId = _controlData->_id](const ResponseData<DModelStudyList>& reply) {
    if (!Controls(deviceId)) return;
    keyStudyList.clear();
    if (reply.ok() && reply.data.studyList) keyStudyList = *reply.data.studyList;
    Broadcast(CEventConsts::KDeviceKeyStudyList, keyStudyList);
  };
  Request<DModelStudyList>(CAppRequestUrlConfig::getDeviceKeyStudyList, {{"deviceId", _controlData->_id}},
                           Bind(onReply), Busy::Hidden);
}

}  // namespace domovane
