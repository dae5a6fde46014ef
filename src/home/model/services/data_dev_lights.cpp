// CDataDev: lights, switch panels and Zigbee joining.

#include <fmt/core.h>

#include "base/log.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "home/model/consts.h"
#include "home/model/control/commands.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/service_request.h"
#include "home/model/setup/setup_context.h"
#include "net/net_return.h"

namespace domovane {
namespace {

using Routes = CAppRequestUrlConfig;

std::string OfKey(std::string_view property, int switchIndex) {
  return fmt::format("{}{}", property, switchIndex);
}

JsonObject KeyBinding(std::string_view switchID, int switchIndex, std::string_view lightID) {
  return {{"switchID", switchID}, {"switchIndex", switchIndex}, {"lightID", lightID}};
}

void OnSwitchReply(const Json& reply) {
  CLog::Debug("---------HandleSwitch  " + json::Write(reply));
  CNetReturn::Succeeded(reply);
}

}  // namespace

int CDataDev::AddControlLight() {
  // The scanned panel is added to the current room, and the set-up keeps that room with what was scanned.
  JsonObject scanned = SetupContext::o().Data();
  scanned["homeGridId"] = RoomId();
  SetupContext::o().SetData(scanned);
  const int asked = ++_controlLightAsked;
  const auto onReply = [this, asked](const ResponseData<DModelControl>& reply) {
    _controlLightAnswered = asked;
    if (reply.ok()) {
      Broadcast(CDataConsts::KDataControlLightAddSucess, reply.data);
    } else {
      Broadcast(CDataConsts::KDataControlLightAddFail);
      Tips::Show(reply.errorText());
    }
    _controlLightAnswered = 0;
  };
  Request<DModelControl>(Routes::addControlLight, scanned, Bind(onReply), Busy::Shown);
  return asked;
}

void CDataDev::RegisterControlLight(Text controlLightId) {
  RequestThen(Routes::registerControlLight, {{"controlLightId", controlLightId}});
}

void CDataDev::TestLight(const DModelMainDeviceInfo& device, Text lightsControlId, int count) {
  RequestThen(Routes::testLight,
              {{"controlLightId", lightsControlId}, {"deviceId", device._id}, {"count", count}});
}

// A light is bound to one master at a time: a second pick while a slow server has the first is not sent.
void CDataDev::BindLight(Text masterID, Text slaveID) {
  EditOnce(Routes::bindLight, slaveID, {{"masterID", masterID}, {"slaveID", slaveID}}, [] {
    Tips::Show("绑定成功！");
    Broadcast(CDataConsts::KDataBindLightSucess);
  });
}

// The light's page and its slave list both unbind it, and either may be left and opened again while a slow
// server has the first: a light is unbound once at a time, and the answer frees the keys of both.
void CDataDev::UnBindLight(Text lightID) {
  std::string key = fmt::format("{} {}", Routes::unbindLight, lightID);
  if (!_editing.Begin(key)) return;
  const auto onReply = [key](const Json& reply) {
    CDataDev::o()._editing.End(key);
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply)))
      return Broadcast(CDataConsts::KDataUnBindLightFail);
    Broadcast(CDataConsts::KDataUnBindLightSucess);
  };
  Request(Routes::unbindLight, {{"lightID", lightID}}, Unowned(onReply), Busy::Shown);
}

void CDataDev::GetLightBindingPanel(Text lightId) {
  const auto onReply =
      [this, light = std::string(lightId)](const ResponseData<std::vector<DModelSwitchPanel>>& reply) {
        if (!CNetReturn::SucceededOrToast(reply)) return;
        _lightBindListLight = light;
        Broadcast(CDataConsts::KDataGetLightBindList, reply.data);
      };
  Request<std::vector<DModelSwitchPanel>>(Routes::getLightBindList, {{"lightId", lightId}}, Bind(onReply),
                                          Busy::Shown);
}

void CDataDev::GetSwitchBindList(Text switchID) {
  const auto onReply =
      [this, panel = std::string(switchID)](const ResponseData<std::vector<DModelSwitchLight>>& reply) {
        if (!CNetReturn::SucceededOrToast(reply)) return;
        _switchBindListPanel = panel;
        Broadcast(CDataConsts::KDataGetSwitchBindList, reply.data);
      };
  Request<std::vector<DModelSwitchLight>>(Routes::getSwitchBindList, {{"switchID", switchID}}, Bind(onReply),
                                          Busy::Shown);
}

void CDataDev::BindSwitchToLight(Text switchID, int switchIndex, Text lightID) {
  RequestThen(Routes::bindSwitchToLight, KeyBinding(switchID, switchIndex, lightID));
}

// The row still shows until the house data comes, and a second tap on it would only ask again.
void CDataDev::UnbindSwitchToLight(Text switchID, int switchIndex, Text lightID) {
  EditOnce(Routes::unbindSwitchToLight, fmt::format("{} {} {}", switchID, switchIndex, lightID),
           KeyBinding(switchID, switchIndex, lightID), [] {});
}

void CDataDev::HandleSwitch(Text switchID, int switchIndex, const PropValue& value) {
  JsonObject body = CommandBody(switchID, {Operation(OfKey("switchStatus", switchIndex), value),
                                           Operation(OfKey("switchTrigger", switchIndex), value)});
  CLog::Debug(json::Write(body) + "-----------HandleSwitch   request");
  Request(Routes::remoteControll, std::move(body), &OnSwitchReply, Busy::Hidden);
}

void CDataDev::HandleSceneSelectorHA(Text switchID, int switchIndex) {
  const JsonObject trigger = {{"name", OfKey("switchTrigger", switchIndex)}};
  Request(Routes::remoteControll, CommandBody(switchID, {trigger}), &OnSwitchReply, Busy::Hidden);
}

// No busy indicator covers it, so a second tap could follow at once: a key is renamed once at a time.
bool CDataDev::ChangeSwitchName(Text switchID, int switchIndex, Text newName) {
  std::string key = fmt::format("switchName {} {}", switchID, switchIndex);
  if (!_editing.Begin(key)) return false;
  JsonObject body = CommandBody(switchID, {Operation(OfKey("switchName", switchIndex), newName)});
  CLog::Debug(json::Write(body) + "-----------ChangeSwitchName   request");
  const auto onReply = [key = std::move(key)](const Json& reply) {
    CDataDev::o()._editing.End(key);
    // Without the busy indicator, a reply that never came says so, or the page would only sit there.
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Broadcast(CDataConsts::KDataChangeSwitchName);
  };
  Request(Routes::remoteControll, std::move(body), Unowned(onReply), Busy::Hidden);
  return true;
}

void CDataDev::AddZigbeeSubDevice(Text centerBoxId, Text homeGridId, bool addMulti, Text lightcount) {
  JsonObject body = {{"centerBoxId", centerBoxId}, {"homeGridId", homeGridId}, {"addMulti", addMulti}};
  if (lightcount != "0") body["lightcount"] = lightcount;
  const auto onReply = [](const Json& reply) {
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) Broadcast(CDataConsts::KDataSmartDeviceAddFail);
  };
  Request(Routes::addZigbeeSubDevice, std::move(body), onReply, Busy::Hidden);
}

void CDataDev::GetAddZigbeeStatus(Text centerBoxId) {
  RequestAndRaise<DModelAddZigbeeList>(Routes::getAddZigbeeStatus, {{"centerBoxId", centerBoxId}},
                                       CDataConsts::KDataAddZigbeeStatus, Busy::Hidden);
}

void CDataDev::StopAddZigbeeSubDevice(Text centerBoxId) {
  Request(Routes::stopAddZigbeeSubDevice, {{"centerBoxId", centerBoxId}}, &CNetReturn::ToastFailure,
          Busy::Hidden);
}

}  // namespace domovane
