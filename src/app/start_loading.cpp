#include "app/start_loading.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "account/model/auth.h"
#include "account/model/connect_server.h"
#include "account/model/push_notice.h"
#include "base/log.h"
#include "base/singleton.h"
#include "bridge/android_manager.h"
#include "bridge/speech_manager.h"
#include "framework/assets/asset_manager.h"
#include "framework/assets/bundles.h"
#include "framework/assets/tables.h"
#include "framework/consts/event_consts.h"
#include "framework/tools/manufacturer_utils.h"
#include "navigation/account.h"
#include "navigation/debug.h"
#include "platform/engine/timers.h"
#include "platform/ui/qml_cache.h"
#include "platform/ui/stage.h"
#include "update/check_update.h"

namespace domovane {
namespace {

// Seconds from the start to the cleaning of QML's disk cache: the login has shown by then.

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

// Qt's compiled QML of bundles that no package is mounted from any more, which it would keep for good: one
// bundle a frame, so that no frame is the slower for it.
class StaleQmlCleaning : public Singleton<StaleQmlCleaning> {
 public:
  static void Start() {
    StaleQmlCleaning& cleaning = o();
    cleaning._names = Bundles::o().Names();
    cleaning._next = 0;
    cleaning._cache.emplace();
    Timers::o().Add(Timers::kNextFrame, static_cast<int>(cleaning._names.size()) + 1, [] { o().Step(); });
  }

 private:
  void Step() {
    if (!_cache) return;
    if (_next < _names.size()) {
      if (const auto bundle = Bundles::o().Read(_names[_next++])) _cache->Keep(*bundle);
      return;
    }
    if (const int removed = _cache->Remove())
      CLog::Debug(fmt::format("removed {} stale files of compiled QML", removed));
    _cache.reset();
  }

  std::vector<std::string> _names;
  std::size_t _next = 0;
  std::optional<ui::StaleQmlCache> _cache;
};

}  // namespace

void CModuleStartLoading::OnEnter(const Param&) {
  ApplicationChrome::setUIFlag();
  CheckForUpdate();
  LoadResourceBeforeUpdate();
  StartModules();
  Exit();
}

void CleanStaleQmlCacheOnce() {
  static bool started = false;
  if (!std::exchange(started, true)) StaleQmlCleaning::Start();
}

}  // namespace domovane
