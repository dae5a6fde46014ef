#include "account/model/push_notice.h"

#include "account/model/auth.h"
#include "bridge/push_manager.h"
#include "framework/consts/event_consts.h"

namespace domovane {

void CModulePushNotice::OnInit(const Param&) {
  AddGlobalEventListener(CEventConsts::KOnGetuiClientID, Bind(&CModulePushNotice::OnClientId));
  PushManager::o().Init();
}

void CModulePushNotice::OnClientId(const EventContext& event) {
  getuiID = event.Data<std::string>();
  CDataAuth::o().SetGetuiID(getuiID);
}

}  // namespace domovane
