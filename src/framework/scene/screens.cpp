/*
 * Keeps one module for each bound screen id and turns calls that name an id into calls on that
 * module, its view and the director that shows it. The binding functions fill the table through
 * Add(); look-ups go through BoundModule(), and through Module() where a view is needed. Both give
 * null for an unbound id, and an entry by such an id logs an error.
 */
#include <map>

#include "base/log.h"
#include "framework/scene/scene_module.h"

namespace domovane {
namespace {

struct Binding {
  // Called at each look-up, not when the id is bound. When it is null, the owned module counts.
  CModuleBase& (*singleton)() = nullptr;
  std::unique_ptr<CModuleBase> owned;
  bool standIn = false;
};

struct Bindings : Singleton<Bindings> {
  // Keyed by the id's address, so an id must outlive its binding, and two ids of the same name
  // stay apart.
  std::map<const AnyScreenId*, Binding> byId;
};

void Add(const AnyScreenId& id, Binding binding) {
  // The first binding stays: try_emplace leaves a later one unused, and a module that it owns is
  // destroyed as Add() returns.
  const auto [bound, added] = Bindings::o().byId.try_emplace(&id, std::move(binding));
  if (!added && !bound->second.standIn) {
    CLog::Warning("screen " + std::string(id.name) + " is bound twice");
  }
}

CModuleBase* BoundModule(const AnyScreenId& id) {
  const auto found = Bindings::o().byId.find(&id);
  if (found == Bindings::o().byId.end()) return nullptr;
  return found->second.singleton ? &found->second.singleton() : found->second.owned.get();
}

}  // namespace

void BindScreen(const AnyScreenId& id, const PlainScreen& screen, SceneModuleBase::ViewFactory makeView) {
  BindModule(id, std::make_unique<PlainSceneModule>(id.name, screen, std::move(makeView)));
}

void BindModule(const AnyScreenId& id, CModuleBase& (*module)()) {
  Add(id, {.singleton = module});
}

void BindModule(const AnyScreenId& id, std::unique_ptr<CModuleBase> module) {
  Add(id, {.owned = std::move(module)});
}

void BindStandIn(const AnyScreenId& id, std::unique_ptr<CModuleBase> module) {
  Add(id, {.owned = std::move(module), .standIn = true});
}

void Screens::EnterAny(const AnyScreenId& id, const std::any& param, QELDirector* director) {
  CModuleBase* module = BoundModule(id);
  if (!module) {
    CLog::Error("no screen is bound to " + std::string(id.name));
  } else if (SceneModuleBase* scene = Module(id); scene && director) {
    scene->Enter(*director, param);
  } else {
    module->Enter(param);
  }
  // Runs even when the module turned the entry down.
  if (module) entered(id, param);
}

bool Screens::IsBound(const AnyScreenId& id) {
  return Bindings::o().byId.contains(&id);
}

bool Screens::IsOnTop(const AnyScreenId& id) {
  return IsOpen(id) && Module(id)->director()->runningScene() == View(id);
}

bool Screens::PopTo(const AnyScreenId& id) {
  if (!IsOpen(id)) return false;
  Module(id)->director()->PopToTargetScene(View(id));
  // True also when the screen already runs, where PopToTargetScene() changes nothing.
  return true;
}

void Screens::Remove(const AnyScreenId& id) {
  if (IsOpen(id)) Module(id)->RemoveScene();
}

void Screens::Pop() {
  QELDirector::o().PopScene();
}

SceneModuleBase* Screens::Module(const AnyScreenId& id) {
  // The cast also gives null for a bound module that is not a scene module.
  return dynamic_cast<SceneModuleBase*>(BoundModule(id));
}

QELScene* Screens::View(const AnyScreenId& id) {
  const SceneModuleBase* module = Module(id);
  return module ? module->view() : nullptr;
}

const AnyScreenId* Screens::IdOf(const QELScene& view) {
  for (const AnyScreenId* id : AnyScreenId::All()) {
    if (View(*id) == &view) return id;
  }
  return nullptr;
}

}  // namespace domovane
