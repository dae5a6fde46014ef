/*
 * Changes which scene of a stack shows, with a transition between the two. A push, pop or
 * replacement edits the stack at once and hands the leaving scene to ChangeScene(), which records
 * the change in _change, sends the before-events and starts the tween. The tween's end, or a
 * further request through FinishChange(), leads to CompleteChange(), which sends the remaining
 * events and takes the old scene off the owner. Handlers may call back in, so _change and the
 * stack are checked again after events.
 */
#include "framework/scene/director.h"

#include <algorithm>

#include "base/log.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

struct MainDirector : Singleton<MainDirector> {
  QELDirector director{QELRootNode::o().normalLayer()};
};

auto Is(const QELScene* scene) {
  return [scene](const QELDirector::ScenePtr& held) { return held.get() == scene; };
}

}  // namespace

struct QELDirector::Change {
  ScenePtr previous;
  ScenePtr running;
  bool removes;
  TransitionRun run;
  TouchBlock touchBlock = QELRootNode::o().BlockTouches();
  bool announced = false;

  void Announce() {
    // Set before the events go out, so that a handler that calls FinishChange() completes the
    // change without sending them twice.
    if (std::exchange(announced, true)) return;
    previous->DispatchEvent(QELEvent::SCENE_BEFORE_HIDDEN, removes);
    running->DispatchEvent(QELEvent::SCENE_BEFORE_SHOW, !removes);
  }
};

QELDirector& QELDirector::o() {
  return MainDirector::o().director;
}

QELDirector::QELDirector(ui::Component& owner) : _owner(owner) {
  _owner.AddChild(_firstScene);
}

QELDirector::~QELDirector() = default;

void QELDirector::PushScene(QELScene* scene, Transition transition) {
  if (!Accepts(scene)) return;
  ScenePtr previous = _sceneStack.back();
  MoveToTop(*scene);
  ChangeScene(std::move(previous), false, transition);
}

void QELDirector::PopScene(Transition transition) {
  FinishChange();
  if (_sceneStack.size() < 2) return;
  ScenePtr previous = _sceneStack.back();
  _sceneStack.pop_back();
  ChangeScene(std::move(previous), true, transition);
}

void QELDirector::ReplaceScene(QELScene* scene, Transition transition, bool disposePrev) {
  if (!Accepts(scene)) return;
  ScenePtr previous = _sceneStack.back();
  _sceneStack.pop_back();
  MoveToTop(*scene);
  // Taken out before it is added, so that a tab replaced again and again is kept once.
  std::erase(_sceneList, previous);
  if (!disposePrev) _sceneList.push_back(previous);
  ChangeScene(std::move(previous), disposePrev, transition.value_or(ScreenTransitionNone));
}

void QELDirector::ReplaceWithNavigation(QELScene* scene, int index, Transition transition, bool disposePrev) {
  const int from = std::exchange(_navIndex, index);
  // From tab 1 to 3 slides left, from 3 to 1 right. With no earlier tab (0) or the same one, the
  // transition stays empty, and ReplaceScene() takes ScreenTransitionNone.
  if (!transition && from != 0 && from != index) {
    transition = from < index ? ScreenTransitionSlideLeft : ScreenTransitionSlideRight;
  }
  ReplaceScene(scene, transition, disposePrev);
}

void QELDirector::RemoveScene(QELScene* scene) {
  if (!Holds(scene)) return;
  if (scene == runningScene()) return PopScene();
  // Keeps the scene alive through its events once the stack lets go of it.
  const ScenePtr removed = scene->Shared<QELScene>();
  std::erase(_sceneStack, removed);
  removed->DispatchEvent(QELEvent::SCENE_HIDDEN);
  removed->DispatchEvent(QELEvent::SCENE_REMOVE);
  removed->Dispose();
}

// Clears what lies between the target and the top, then pops once, so that one transition runs:
// [first, T, A, B, C] loses B, then A, and the pop of C shows T. Each removal's events may change
// the stack, so Holds() is asked again every time.
void QELDirector::PopToTargetScene(QELScene* scene, Transition transition) {
  if (!Holds(scene) || !Accepts(scene)) return;
  const auto underTop = [this] { return _sceneStack[_sceneStack.size() - 2].get(); };
  while (Holds(scene) && scene != runningScene() && underTop() != scene) RemoveScene(underTop());
  if (Holds(scene) && scene != runningScene()) PopScene(transition);
}

void QELDirector::FinishChange() {
  // The events of one change may start another.
  while (const std::shared_ptr<Change> change = _change) {
    change->Announce();
    if (_change == change) CompleteChange();
  }
}

void QELDirector::Dispose() {
  std::vector<ScenePtr> scenes = std::exchange(_sceneList, {});
  if (const auto change = std::exchange(_change, nullptr)) {
    change->run.Cut();
    scenes.push_back(change->previous);
  }
  scenes.insert(scenes.end(), _sceneStack.rbegin(), _sceneStack.rend());
  _sceneStack = {_firstScene};
  for (const ScenePtr& scene : scenes) scene->Dispose();
}

bool QELDirector::Holds(const QELScene* scene) const {
  return std::ranges::any_of(_sceneStack, Is(scene));
}

// Whether `scene` can become the running one. If it may, the running change is finished first.
bool QELDirector::Accepts(const QELScene* scene) {
  if (!scene || scene == runningScene()) return false;
  FinishChange();
  // Asked again, since the events of the finished change may have shown or disposed this very
  // scene.
  return scene != runningScene() && !scene->isDisposed();
}

// A scene already in the stack moves instead of standing in it twice: with [first, A, B], pushing
// A gives [first, B, A].
void QELDirector::MoveToTop(QELScene& scene) {
  ScenePtr shared = scene.Shared<QELScene>();
  std::erase(_sceneStack, shared);
  _sceneStack.push_back(std::move(shared));
}

void QELDirector::ChangeScene(ScenePtr previous, bool removes, Transition transition) {
  CLog::Debug("////////////////////////////_sceneStack:" + std::to_string(_sceneStack.size()));
  // Leaving the empty first scene is not animated, whatever transition was asked for.
  if (!removes && previous == _firstScene) transition = ScreenTransitionNone;
  const ScreenTransitionBase& fallback = removes ? ScreenTransitionSlidePop : ScreenTransitionSlidePush;
  const ScenePtr running = _sceneStack.back();
  const auto change = std::make_shared<Change>(
      Change{previous, running, removes, TransitionRun(transition.value_or(fallback), *previous, *running)});
  _change = change;

  // Setting a scene up, and each event, may ask for a further change, which finishes this one.
  ui::Stage::o().ClearFocus();
  _owner.AddChildAt(*running, removes ? 0 : -1);
  if (_change == change) change->Announce();
  if (_change == change) change->run.tween(change->run.Bind([this] { CompleteChange(); }));
}

void QELDirector::CompleteChange() {
  // Cleared first, so that the handlers below can start a change of their own.
  const std::shared_ptr<Change> change = std::exchange(_change, nullptr);
  QELScene& previous = *change->previous;
  change->run.Cut();
  change->touchBlock.reset();

  previous.DispatchEvent(QELEvent::SCENE_HIDDEN, change->removes);
  if (change->removes) previous.DispatchEvent(QELEvent::SCENE_REMOVE);
  if (!change->removes) change->running->DispatchEvent(QELEvent::SCENE_INIT);
  change->running->DispatchEvent(QELEvent::SCENE_SHOW, !change->removes);

  // Those events may have brought the previous scene back.
  if (&previous == runningScene() || (_change && _change->previous == change->previous)) return;
  // An event may also have put the scene back below the top; the flag is then false, since the
  // stack still holds it.
  previous.RemoveFromParent(change->removes && !Holds(&previous));
}

}  // namespace domovane
