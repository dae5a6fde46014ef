#include "speakers/model/duer.h"

#include "bridge/native_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "home/model/control/commands.h"
#include "home/model/records/added_devices.h"
#include "home/model/records/home_tree.h"
#include "provisioning/model/wifi_init.h"

namespace domovane {
namespace {

using Url = CAppRequestUrlConfig;

void OnAdded(const ResponseData<DModelDeviceId>& reply) {
  if (!reply.ok()) return Broadcast(CDataConsts::KDataDuerAddFail, reply.errorText());
  if (!reply.hasData) return Broadcast(CDataConsts::KDataDuerAddSuc);
  Broadcast(CDataConsts::KDataDuerAddSuc, reply.data.deviceId);
}

}  // namespace

void CDataDuer::StartBLEDiscovery() {
  NativeManager::StartBLEDiscovery();
}

void CDataDuer::StartBleConfig(const DModelDuerBleDevice& bleDevice) {
  const CDataWifiInit& wifi = CDataWifiInit::o();
  NativeManager::StartDuerConfig(json::Write(ToJson(bleDevice)), wifi.username(), wifi.password());
}

// The token is a property of the speaker, which every log masks by its name.
JsonArray CDataDuer::TokenProps(Text accessToken) {
  return {Operation("accessToken", accessToken)};
}

void CDataDuer::AddSoundBox(Text deviceId, Text accessToken) {
  JsonObject body{{"homeGridId", currentRoom() ? currentRoom()->_id : ""},
                  {"deviceType", "soundBox"},
                  {"e_model", "soundBox_baidu"},
                  {"serialno", deviceId},
                  {"props", TokenProps(accessToken)}};
  Request(Url::adddevice, std::move(body));
}

// The first key ends in a blank, as the server reads it.
void CDataDuer::Reset(Text serialno, Text accessToken) {
  JsonObject body{
      {"deviceId ", data() ? data()->_id : ""}, {"serialno", serialno}, {"props", TokenProps(accessToken)}};
  Request(Url::rejoinNetwork, std::move(body));
}

void CDataDuer::Request(std::string_view route, JsonObject body) {
  const auto onReply = [this, round = _round](const ResponseData<DModelDeviceId>& reply) {
    if (round == _round) OnAdded(reply);
  };
  EventCollection::Request<DModelDeviceId>(route, std::move(body), Unowned(onReply), Busy::Shown);
}

}  // namespace domovane
