#include "speakers/model/sound_box.h"

#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "home/model/control/commands.h"
#include "home/model/records/added_devices.h"
#include "home/model/records/home_tree.h"
#include "home/model/services/service_request.h"
#include "lan/tcp_servers.h"
#include "net/net_return.h"
#include "provisioning/model/hand_over.h"
#include "speakers/model/consts.h"

namespace domovane {

using Url = CAppRequestUrlConfig;

void SoundBoxService::AddSoundBox(Text serialno) {
  JsonObject body{{"homeGridId", currentRoom() ? currentRoom()->_id : ""},
                  {"deviceType", "soundBox"},
                  {"serialno", serialno}};
  if (!_model.empty()) body["e_model"] = _model;
  const auto onReply = [this, serialno, round = _round](const ResponseData<DModelDeviceId>& reply) {
    if (round != _round) return;
    if (!reply.ok() || reply.data.deviceId.empty()) {
      // A success that names no device is the server's fault, whatever its text says.
      error = reply.ok() ? "服务器异常" : reply.errorText();
      return Broadcast(CEventConsts::SmartLinkFail, RESULT_CODE_3);
    }
    _id = reply.data.deviceId;
    SocketSend(serialno, reply.data.deviceKey);
  };
  EventCollection::Request<DModelDeviceId>(Url::adddevice, body, Unowned(onReply), Busy::Shown);
}

void SoundBoxService::SocketSend(Text serialno, Text pwd) {
  const CApplicationConfig& config = CApplicationConfig::o();
  TcpSocketServer::o().SocketSend(HandOver()
                                      .With("server", config.SERVER_ADDR)
                                      .With("port", config.SERVER_SOUND_BOX_PORT)
                                      .With("serialno", serialno)
                                      .With("password", pwd)
                                      .text());
  Broadcast(CEventConsts::SmartLinkSuccess);
}

// The answer to a choice of a source is news either way, for the page that waits for it.
void SoundBoxService::SendToSoundBox(const JsonObject& command, Text deviceId) {
  JsonObject body{{"data", command}, {"deviceId", deviceId}};
  if (json::Int(command, "type") != TYPE_SELECT_BLUETOOTH)
    return RequestThen(Url::appToSoundBox, std::move(body));
  const auto onReply = [](const Json& reply) {
    const bool accepted = CNetReturn::SucceededOrToast(ResponseStatus(reply));
    Broadcast(accepted ? CEventConsts::KSelectBlueDevice : CEventConsts::KSelectBlueDeviceRefused);
  };
  EventCollection::Request(Url::appToSoundBox, std::move(body), Unowned(onReply), Busy::Shown);
}

void SoundBoxService::startSearchBluetooth(Text deviceId) {
  SendToSoundBox({{"type", TYPE_START_BLUETOOTH}}, deviceId);
}

void SoundBoxService::selectBluetooth(Text bluetoothAddress, Text deviceId) {
  SendToSoundBox({{"type", TYPE_SELECT_BLUETOOTH}, {"address", bluetoothAddress}}, deviceId);
}

void SoundBoxService::stopBluetooth(Text deviceId) {
  SendToSoundBox({{"type", TYPE_STOP_BLUETOOTH}}, deviceId);
}

void SoundBoxService::RequestSlience(Text deviceid, int silenceStart, int silenceEnd) {
  const JsonArray props{Operation("silenceStart", silenceStart), Operation("silenceEnd", silenceEnd)};
  RequestSetting(Url::remoteControll, CommandBody(deviceid, props));
}

void SoundBoxService::RequestUserBinder(Text deviceid, bool userBind) {
  RequestSetting(Url::soundboxUseBind, {{"deviceId", deviceid}, {"useBind", userBind}});
}

// A refusal says why wherever the user is now; either answer is news for the page that sent it only.
void SoundBoxService::RequestSetting(std::string_view route, JsonObject body) {
  const auto onReply = [round = _settingsRound](const Json& reply) {
    const bool accepted = CNetReturn::SucceededOrToast(ResponseStatus(reply));
    if (round != _settingsRound) return;
    Broadcast(accepted ? CDataConsts::KDataSoundBoxSlience : CDataConsts::KDataSoundBoxSettingRefused);
  };
  EventCollection::Request(route, std::move(body), Unowned(onReply), Busy::Shown);
}

}  // namespace domovane
