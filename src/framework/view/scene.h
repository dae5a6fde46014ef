// Scenes: the views that a director shows, one at a time.
#pragma once

#include "framework/view/node.h"

namespace domovane {

// Raised on the scene itself, never on the bus.
struct QELEvent {
  static constexpr char SCENE_INIT[] = "QEL_SCENE_INIT";
  static constexpr char SCENE_BEFORE_SHOW[] = "QEL_SCENE_BEFORE_SHOW";
  static constexpr char SCENE_SHOW[] = "QEL_SCENE_SHOW";
  static constexpr char SCENE_BEFORE_HIDDEN[] = "QEL_SCENE_BEFORE_HIDDEN";
  static constexpr char SCENE_HIDDEN[] = "QEL_SCENE_HIDDEN";
  static constexpr char SCENE_REMOVE[] = "QEL_SCENE_REMOVE";
};

// One hook for each scene event. A scene's module hears each event first, then the scene.
class SceneHooks {
 protected:
  ~SceneHooks() = default;

  void ListenToScene(EventDispatcher& scene, Owner& self);

  virtual void OnSceneInited() {}
  // `pushed` is false when a pop uncovers the scene.
  virtual void OnSceneBeforeShow(bool /*pushed*/) {}
  virtual void OnSceneShow(bool /*pushed*/) {}
  // `leaving` is false when the scene is only covered.
  virtual void OnSceneBeforeHidden(bool /*leaving*/) {}
  virtual void OnSceneHidden(bool /*leaving*/) {}
  virtual void OnSceneRemoved() {}
};

class QELScene : public QELNode, protected SceneHooks {
 public:
  // The stage's width by its height and the status bar's.
  static void strenchToScreen(ui::Object& component);

  // What BuildContent() made, or else the scene itself.
  ui::Component& content() { return _content ? *_content : *this; }

  // Each stands in for its step of a transition when its flag is set, and must call back at its end.
  virtual void CustomInAnim(QELScene* /*prevScene*/, Callback<> callback) { callback(); }
  virtual void CustomOutAnim(QELScene* /*newScene*/, Callback<> callback) { callback(); }
  bool hasCustomInAnim = false;
  bool hasCustomOutAnim = false;

  // Exited when the scene is disposed.
  CModuleBase* module = nullptr;

 protected:
  // Fills a scene made in code with a component, kept as large as the screen, and holds its package.
  ui::Component& BuildContent(std::string_view package, std::string_view component);
  // Runs `fit` now, when the stage changes size, and on each return to the stage.
  void KeepFitted(const Callback<>& fit);

  void onBeforeInitialize() override;
  void OnBeforeDispose() override;

 private:
  std::shared_ptr<ui::Component> _content;
  std::string _contentPackage;
};

// A full screen.
class QELSuperScene : public QELScene {
 protected:
  void onBeforeInitialize() override;
};

// A screen inside another, as large as its parent.
class QELSubScene : public QELScene {
 public:
  void strenchToParent();

 protected:
  void onBeforeInitialize() override;
};

}  // namespace domovane
