/*
 * Ties the engine's life cycle to the rest of the app. Before the start it sets the image loader
 * class, attaches the native listener and installs the chosen features; the start then enters the
 * loading module, and each update runs the network message queue.
 */
#include "app/engine.h"

#include "app/install.h"
#include "app/start_loading.h"
#include "bridge/android_manager.h"
#include "bridge/natvie_listener.h"
#include "debug/model/debug_data.h"
#include "framework/images/loaders.h"
#include "framework/tools/manufacturer_utils.h"
#include "net/message_queue.h"
#include "platform/ui/stage.h"

namespace domovane {

void CEngine::OnBeforeStart() {
  ui::Loader::UseClass<QELLoader>();
  NatvieListener::Attach();
  InstallFeatures(_features);
}

void CEngine::OnStart() {
  // A window wider than the stage shows this at the sides: the pages' own ground, so that they seem to go on.
  ui::Stage::o().SetBackground("page");
  CModuleStartLoading::o().Enter();
}

void CEngine::OnApplicationDeactive() {
  CEngineBase::OnApplicationDeactive();
  CleanStaleQmlCacheOnce();
}

void CEngine::OnUpdate() {
  CNetMessageQueue::o().Update();
}

// With a user id the entry gains a second line that names the user; an empty id adds nothing.
void CEngine::Handler(LogLevel level, const std::string& text) {
  const std::string& user = crashUserId();
  DebugData::AddError(text, user.empty() ? "" : "\n用户 " + user, level);
}

// Off Android there is no height to give. On Android the size of a positive report does not
// matter: 24 and 90 both give 40, and a report of 0 gives 0 + 40.
std::optional<int> CEngine::StatusBarHeight() {
  constexpr int kHeight = 40;
  if (!ManufacturerUtils::isAndroid()) return std::nullopt;
  const int reported = AndroidManager::GetStatusBarHeight();
  const std::string model = AndroidManager::GetBuildModel();
  CLog::Debug(model);
  return reported > 0 || model == "SM-G9730" ? kHeight : reported + kHeight;
}

}  // namespace domovane
