/*
 * Connects a scene's events to overridable hooks and keeps scenes as large as the screen or their
 * parent. onBeforeInitialize() wires the hooks and, in the subclasses, registers a fit through
 * KeepFitted(), which runs it at once and repeats it when sizes change later. BuildContent() takes
 * hold of an asset package that OnBeforeDispose() gives back.
 */
#include "framework/view/scene.h"

#include "framework/assets/asset_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/view/root_node.h"

namespace domovane {

void SceneHooks::ListenToScene(EventDispatcher& scene, Owner& self) {
  const auto plain = [&](std::string_view type, void (SceneHooks::*hook)()) {
    scene.AddEventListener(type, self.Bind([this, hook](const EventContext&) { (this->*hook)(); }));
  };
  // An event without data reaches its hook as true: a window's bare SCENE_SHOW calls
  // OnSceneShow(true), just as a push would.
  const auto flagged = [&](std::string_view type, void (SceneHooks::*hook)(bool)) {
    // The events that carry no flag are those of windows and of scenes taken out from under others.
    scene.AddEventListener(type, self.Bind([this, hook](const EventContext& event) {
      (this->*hook)(!event.data.has_value() || event.Data<bool>());
    }));
  };
  plain(QELEvent::SCENE_INIT, &SceneHooks::OnSceneInited);
  flagged(QELEvent::SCENE_BEFORE_SHOW, &SceneHooks::OnSceneBeforeShow);
  flagged(QELEvent::SCENE_SHOW, &SceneHooks::OnSceneShow);
  plain(QELEvent::SCENE_REMOVE, &SceneHooks::OnSceneRemoved);
  flagged(QELEvent::SCENE_BEFORE_HIDDEN, &SceneHooks::OnSceneBeforeHidden);
  flagged(QELEvent::SCENE_HIDDEN, &SceneHooks::OnSceneHidden);
}

void QELScene::strenchToScreen(ui::Object& component) {
  const auto& config = CApplicationConfig::o();
  component.SetSize(config.STAGE_WIDTH, config.STAGE_HEIGHT + config.DEVICE_STATUSBAR_HEIGHT);
}

ui::Component& QELScene::BuildContent(std::string_view package, std::string_view component) {
  _contentPackage = package;
  CAssetManager::o().AddPackage(_contentPackage);
  _content = ui::Create(package, component);
  // The fit already runs inside this call, so _content must be set before it.
  KeepFitted(Bind([this] { strenchToScreen(*_content); }));
  return AddChild(_content);
}

void QELScene::KeepFitted(const Callback<>& fit) {
  fit();
  // Captures a copy of `fit`, because the listener can outlive the caller's reference.
  const EventListener refit = Bind([fit] { fit(); });
  AddEventListener(ui::kAddedToStage, refit);
  AddGlobalEventListener(CEventConsts::SIZE_CHANGED, refit);
  // The bus says nothing of a window that is pulled wide in one go.
  QELRootNode::o().AddEventListener(ui::kSizeChanged, refit);
}

void QELScene::onBeforeInitialize() {
  ListenToScene(*this, *this);
}

void QELScene::OnBeforeDispose() {
  // Empty means that BuildContent() never ran, so there is no package to give back.
  if (!_contentPackage.empty()) CAssetManager::o().RemovePackage(_contentPackage);
  if (module) module->Exit();
}

void QELSuperScene::onBeforeInitialize() {
  // The base call connects the scene hooks; an override that leaves it out hears none of the
  // scene's events through them.
  QELScene::onBeforeInitialize();
  KeepFitted(Bind([this] { strenchToScreen(*this); }));
}

void QELSubScene::strenchToParent() {
  // Without a parent the size stays as it is; the refit on reaching the stage makes up for it.
  if (const ui::Component* holder = parent()) SetSize(holder->width(), holder->height());
}

void QELSubScene::onBeforeInitialize() {
  QELScene::onBeforeInitialize();
  KeepFitted(Bind(&QELSubScene::strenchToParent));
  if (ui::Component* holder = parent()) holder->On(ui::kSizeChanged, Bind(&QELSubScene::strenchToParent));
}

}  // namespace domovane
