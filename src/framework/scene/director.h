// A stack of scenes over a component, of which the top one shows.
#pragma once

#include <optional>

#include "framework/scene/transitions.h"
#include "framework/view/root_node.h"

namespace domovane {

// Impossible requests, a null scene among them, do nothing. A change asked for while another is running
// finishes that one first, so the stack is always right when a call returns.
class QELDirector : public Owner {
 public:
  using ScenePtr = std::shared_ptr<QELScene>;
  // Empty is the default of the change.
  using Transition = std::optional<ScreenTransitionBase>;

  // The director of the full screens.
  static QELDirector& o();

  explicit QELDirector(ui::Component& owner);
  QELDirector(const QELDirector&) = delete;
  ~QELDirector();

  // Bottom first. It starts with one empty scene, which a pop never takes.
  const std::vector<ScenePtr>& sceneStack() const { return _sceneStack; }
  QELScene* runningScene() const { return _sceneStack.back().get(); }
  bool isAnimate() const { return _change != nullptr; }
  ui::Component& owner() const { return _owner; }

  void PushScene(QELScene* scene, Transition transition = {});
  void PopScene(Transition transition = {});
  // Without `disposePrev`, the replaced scene is kept until the director is disposed.
  void ReplaceScene(QELScene* scene, Transition transition = {}, bool disposePrev = true);
  // For tabs: slides towards `index`, which counts from 1.
  void ReplaceWithNavigation(QELScene* scene, int index, Transition transition = {},
                             bool disposePrev = false);
  void RemoveScene(QELScene* scene);
  void PopToTargetScene(QELScene* scene, Transition transition = {});

  // Ends the running change at once, with all its events.
  void FinishChange();
  // Disposes every scene that it holds.
  void Dispose();

 private:
  struct Change;

  bool Holds(const QELScene* scene) const;
  bool Accepts(const QELScene* scene);
  void MoveToTop(QELScene& scene);
  void ChangeScene(ScenePtr previous, bool removes, Transition transition);
  void CompleteChange();

  ui::Component& _owner;
  ScenePtr _firstScene = std::make_shared<QELScene>();
  std::vector<ScenePtr> _sceneStack = {_firstScene};
  std::vector<ScenePtr> _sceneList;
  std::shared_ptr<Change> _change;
  int _navIndex = 0;
};

}  // namespace domovane
