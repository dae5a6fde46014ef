// Screen modules, which make a screen's view when they are entered, and how they are bound to screen ids.
// This is the one header that a screen includes.
//
// A module with logic of its own fills in only the hooks that it needs; the base's entry and exit are final
// and run them in turn, so a module never calls the base:
//
//   class CModuleProvinces : public CSceneModule<CModuleProvinces, ProvincesView> {
//    public:
//     CModuleProvinces() : CSceneModule("CModuleProvinces", "others", "选择省") {}
//
//    private:
//     void EnterData(const Param&) override { CDataProvinces::o().Enter(); }
//     void ExitData() override { CDataProvinces::o().Exit(); }
//   };
#pragma once

#include <functional>
#include <vector>

#include "framework/core/screens.h"
#include "framework/scene/director.h"

namespace domovane {

class SceneModuleBase : public CModuleBase, protected SceneHooks {
 public:
  // Makes the view from a component's address; from nothing, when that is empty.
  using ViewFactory = std::function<std::shared_ptr<QELScene>(const std::string& url)>;

  // With no package and component, the view builds its own content.
  SceneModuleBase(std::string_view name, std::string_view packageName, std::string_view objectName,
                  ViewFactory makeView);
  ~SceneModuleBase() override;

  using CModuleBase::Enter;
  // Shows the screen on `director` instead of the main one.
  void Enter(QELDirector& director, const Param& param);

  // Null while the screen is not open.
  QELScene* view() const { return _view.get(); }
  // Whether its view has been made since the app started.
  bool opened() const { return _opened; }
  QELDirector* director() const { return _director; }
  void RemoveScene();

  template <class View>
  static std::shared_ptr<QELScene> Make(const std::string& url) {
    return url.empty() ? std::make_shared<View>() : ui::CreateFromUrl<View>(url);
  }

  // From now on each exit makes a fresh copy of the view's components ahead, for the next entry
  // (ui/spares.h).
  void KeepSpare() { _keepsSpare = true; }
  // A screen that keeps a copy, and has none while it is not open, reserves one of its component for its next
  // entry, the first included, and of those that its view would build in code as it opens with `param`
  // (SetBuilds): its package is loaded for as long as that takes.
  void Foresee(const Param& param = {});
  // For a view made in code: the component that it builds for itself, which Foresee() reserves.
  void SetBuilt(std::string_view package, std::string_view component) {
    _builtPackage = package;
    _builtComponent = component;
  }
  // The addresses of the components that its view builds in code as it opens with a parameter, as a layout
  // that a device's model chooses, or a list's rows: an address once for each row. Only where they are: the
  // view makes them as it would without.
  using Builds = std::function<std::vector<std::string>(const Param& param)>;
  void SetBuilds(Builds builds) { _builds = std::move(builds); }
  // A second package whose components its view shows, which its copies made ahead hold loaded with the first.
  void SetSecondPackage(std::string_view package) { _secondPackage = package; }

 protected:
  // The hooks of a module, in the order in which they run. Each is empty here but Show(), and none calls
  // the base.

  // Before the view is made. False turns the entry down: the module exits again, and no screen opens.
  virtual bool Admits(const Param& /*param*/) { return true; }
  // Once the view is made and holds the parameter: enters the data modules that the screen reads.
  virtual void EnterData(const Param& /*param*/) {}
  // Shows the view on director(): pushes it, unless the screen takes another's place.
  virtual void Show() { PushView(); }
  // On every exit, once the view is forgotten, a turned-down entry's too: exits what EnterData() entered.
  virtual void ExitData() {}

  void PushView() { _director->PushScene(view()); }

 private:
  // The base's steps, which no module replaces. Disposing the view is what leads to the exit.
  void OnEnter(const Param& param) final;
  void OnExit() final;
  void CreateView();
  std::vector<std::string> HeldPackages() const;

  std::string _packageName;
  std::string _objectName;
  ViewFactory _makeView;
  std::shared_ptr<QELScene> _view;
  QELDirector* _director = nullptr;
  bool _keepsSpare = false;
  bool _opened = false;
  std::string _builtPackage;
  std::string _builtComponent;
  std::string _secondPackage;
  Builds _builds;
};

// The module U of a screen whose view is a T.
template <class U, class T>
class CSceneModule : public SceneModuleBase, public Singleton<U> {
 public:
  explicit CSceneModule(std::string_view name, std::string_view packageName = {},
                        std::string_view objectName = {})
      : SceneModuleBase(name, packageName, objectName, &Make<T>) {}

  T* view() const { return static_cast<T*>(SceneModuleBase::view()); }
};

// Any scene module can be entered with a director of its own; this name says that it always is.
template <class U, class T>
using CSubSceneModule = CSceneModule<U, T>;

template <class Module>
CModuleBase& ModuleOf() {
  return Module::o();
}

// All that most screens need of a module.
struct PlainScreen {
  std::string_view package;
  std::string_view component;
  // A data module, as ModuleOf<CDataX>, that is entered with the screen's parameter and exited with it.
  CModuleBase& (*data)() = nullptr;
  // The screen's place among tabs, from 1: it then replaces the running scene instead of covering it.
  int tab = 0;
  // A second package whose components the screen shows, held while it is open.
  std::string_view alsoUses = {};
  // Its next opening takes a copy made ahead once it closed (SceneModuleBase::KeepSpare()).
  bool spare = false;
  // A view made in code names the package and component that it builds for itself (QELScene::BuildContent),
  // so that the copy of its first opening can be made ahead too.
  std::string_view builtPackage = {};
  std::string_view builtComponent = {};
  // What the view builds in code as it opens with a parameter, for the copies of its first opening
  // (SceneModuleBase::SetBuilds): the rows of a list.
  std::vector<std::string> (*builds)(const Param& param) = nullptr;
};

// The module that BindScreen gives, and that a family's binder gives each member: it makes the view, enters
// the data module with the screen's parameter, and shows the view.
class PlainSceneModule : public SceneModuleBase {
 public:
  // What a family changes: where its data module is found on each entry and exit (in place of
  // PlainScreen::data), and what the view does with it once it is entered.
  struct DataLink {
    std::function<CModuleBase*()> find;
    std::function<void(QELScene& view, CModuleBase& data)> attach;
  };

  PlainSceneModule(std::string_view name, const PlainScreen& screen, ViewFactory makeView,
                   DataLink data = {});

 private:
  void EnterData(const Param& param) override;
  void Show() override;
  void ExitData() override;
  void HoldSecondPackage(bool hold);

  DataLink _data;
  std::string _alsoUses;
  int _tab;
  bool _holding = false;
};

void BindScreen(const AnyScreenId& id, const PlainScreen& screen, SceneModuleBase::ViewFactory makeView);

// BindScreen<RoomView>(screen::CModuleRoom, {"others", "房间"}) gives the id a module that pushes that view.
template <class View>
void BindScreen(const AnyScreenId& id, const PlainScreen& screen = {}) {
  BindScreen(id, screen, &SceneModuleBase::Make<View>);
}

// A screen that a row on screen opens, and what the row would enter it with.
struct ForeseenScreen {
  const AnyScreenId* id = nullptr;
  Param param;
};

// The screens that the rows on screen open, for their copies to be made ahead (SceneModuleBase::Foresee()),
// in the order given. Ask at a still moment (ui::spares::WhenStill).
void ForeseeScreens(const std::vector<ForeseenScreen>& screens);

// Binds the id to a module with logic of its own: a singleton, or one member of a family.
void BindModule(const AnyScreenId& id, CModuleBase& (*module)());
void BindModule(const AnyScreenId& id, std::unique_ptr<CModuleBase> module);

template <class Module>
void BindModule(const AnyScreenId& id) {
  BindModule(id, &ModuleOf<Module>);
}

// Binds the id to a module that stands in for its own screen, before the app binds it: the app's binding then
// gives way without a word. For journeys that watch what another feature's screen is entered with.
void BindStandIn(const AnyScreenId& id, std::unique_ptr<CModuleBase> module);

}  // namespace domovane
