/*
 * Offers a back press outside a scene change to the newest live listener first, and only when none
 * is left looks at the running scene, to choose between the quit question and a pop.
 */
#include "framework/scene/android_back.h"

#include <algorithm>

#include "framework/dialogs/dialogs.h"
#include "framework/scene/director.h"
#include "platform/engine/application.h"
#include "platform/ui/stage.h"

namespace domovane {

void CModuleAndroidBack::AddListener(Callback<> callback) {
  std::erase_if(_callbackList, std::logical_not());
  _callbackList.push_back(std::move(callback));
}

void CModuleAndroidBack::RemoveListener(const Callback<>& callback) {
  const auto last = std::find(_callbackList.rbegin(), _callbackList.rend(), callback);
  // A reverse iterator's base() lies one past its element, hence the next(): in [a, b, a],
  // removing a erases index 2 and leaves [a, b].
  if (last != _callbackList.rend()) _callbackList.erase(std::next(last).base());
}

void CModuleAndroidBack::AddNotPopScene(QELScene* scene) {
  // Keeps a scene that is added twice to one entry.
  RemoveNotPopScene(scene);
  if (scene) _notPopSceneList.push_back(scene->Shared<QELScene>());
}

void CModuleAndroidBack::RemoveNotPopScene(QELScene* scene) {
  std::erase_if(_notPopSceneList,
                [&](const auto& held) { return held.expired() || held.lock().get() == scene; });
}

void CModuleAndroidBack::DoAndroidCallback() {
  QELDirector& director = QELDirector::o();
  if (director.isAnimate()) return;
  ui::Stage::o().PlayButtonSound();

  std::erase_if(_callbackList, std::logical_not());
  const auto isRunning = [&](const auto& scene) { return scene.lock().get() == director.runningScene(); };
  if (!_callbackList.empty()) {
    // A copy, since the listener may add or remove listeners while it runs.
    const Callback<> topmost = _callbackList.back();
    topmost();
  } else if (std::ranges::any_of(_notPopSceneList, isRunning)) {
    QuestionDialog::PopWithMessage("确定要退出吗?", [] { Application::Current().Quit(); });
  } else {
    director.PopScene(ScreenTransitionSlidePop);
  }
}

}  // namespace domovane
