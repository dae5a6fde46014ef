#include "account/model/push_notice.h"

#include "account/model/auth.h"
#include "account/model/messages.h"
#include "base/log.h"
#include "bridge/consts.h"
#include "bridge/push_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "navigation/account.h"

namespace domovane {
namespace {

constexpr int kCameraAlarm = 11;
constexpr int kCameraAlarmToo = 12;

// Nothing, unless the payload is an object.
std::optional<DModelGetuiInfo> ReadPush(const std::string& payload) {
  const std::optional<Json> json = json::Parse(payload);
  if (!json || !json->is_object()) return std::nullopt;
  return FromJson<DModelGetuiInfo>(*json);
}

}  // namespace

void CModulePushNotice::OnInit(const Param&) {
  AddGlobalEventListener(CEventConsts::KOnGetuiClientID, Bind(&CModulePushNotice::OnClientId));
  AddGlobalEventListener(CEventConsts::KOnGetuiMessage, Bind(&CModulePushNotice::OnMessage));
  AddGlobalEventListener(CEventConsts::KOnGetuiNotification, Bind(&CModulePushNotice::OnNotification));
  AddGlobalEventListener(CDataConsts::KMsgInfo, Bind(&CModulePushNotice::OnMsgInfo));
  PushManager::o().Init();
}

void CModulePushNotice::OnClientId(const EventContext& event) {
  getuiID = event.Data<std::string>();
  CDataAuth::o().SetGetuiID(getuiID);
}

void CModulePushNotice::OnMessage(const EventContext& event) {
  const std::string payload = event.Data<std::string>();
  CLog::Debug("KOnGetuiMessage----------" + payload);
  std::optional<DModelGetuiInfo> pushed = ReadPush(payload);
  if (!pushed) return;
  info = std::move(pushed);
  if (_banner) _banner(*info, Bind(&CModulePushNotice::OpenNotice));
  if (info->id == kCameraAlarm || info->id == kCameraAlarmToo) Broadcast(CEventConsts::KOnEZOWarn);
}

void CModulePushNotice::OnNotification(const EventContext& event) {
  const std::string payload = event.Data<std::string>();
  CLog::Debug("_OnGetuiNotification----------" + payload);
  // One that cannot be read opens nothing, least of all the notice that was pushed before it.
  std::optional<DModelGetuiInfo> tapped = ReadPush(payload);
  if (!tapped) return;
  info = std::move(tapped);
  OpenNotice();
}

void CModulePushNotice::OpenNotice() {
  if (info) CDataMessageView::o().GetMsg(info->_id, CDataAuth::o().mobile());
}

// The notice marked read is the one that was opened, whatever the detail says of itself.
void CModulePushNotice::OnMsgInfo(const EventContext& event) {
  const MessagePtr* notice = event.DataIf<MessagePtr>();
  Screens::Enter(screen::CModuleMessageInfoView, notice ? *notice : MessagePtr());
  if (info) CDataMessageView::o().ReadById(info->_id);
}

}  // namespace domovane
