#include "app/start_loading.h"

#include "account/model/auth.h"
#include "account/model/connect_server.h"
#include "account/model/push_notice.h"
#include "base/log.h"
#include "bridge/android_manager.h"
#include "bridge/speech_manager.h"
#include "framework/assets/asset_manager.h"
#include "framework/assets/tables.h"
#include "framework/consts/event_consts.h"
#include "framework/tools/manufacturer_utils.h"
#include "navigation/account.h"
#include "navigation/debug.h"
#include "platform/ui/stage.h"
#include "update/check_update.h"

namespace domovane {
namespace {

void LoadResourceAfterUpdate() {
  TableManager::o().LoadAll();
  CAssetManager::o().AddPackage("updateIcon");
  Broadcast(CEventConsts::KDownloadUpdateComplete);
}

void CheckForUpdate() {
  CLog::Debug("======checkUpdate=======");
  if (ManufacturerUtils::isIos()) CLog::Debug("======checkUpdate===getIpV6Code====");
  CheckUpdate::o().Start(LoadResourceAfterUpdate);
}

void LoadResourceBeforeUpdate() {
  CAssetManager::o().AddPackage("common");
  CAssetManager::o().AddPackage("index");
  SpeechManager::o().Init();
  SynthesizeManager::o().Init();
}

void StartModules() {
  CDataAuth::o().Enter();
  const double volume = CDataAuth::o().IsSoundEnable() ? 1 : 0;
  ui::Stage::o().SetButtonSound(CAssetManager::ReadAsset("common", "click.wav"), volume);

  CModuleConnectServer::o().Enter();
  Screens::Enter(screen::CModuleLogin);
  CModulePushNotice::o().Enter();
  // The overlay opens only while debug logging is on.
  Screens::Enter(screen::DebugView);
}

}  // namespace

void CModuleStartLoading::OnEnter(const Param&) {
  ApplicationChrome::setUIFlag();
  CheckForUpdate();
  LoadResourceBeforeUpdate();
  StartModules();
  Exit();
}

}  // namespace domovane
