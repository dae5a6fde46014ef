#include "framework/scene/scene_module.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <ranges>

#include "framework/assets/asset_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "platform/ui/spares.h"

namespace domovane {
namespace {

// The copies made ahead are dropped at a logout, a switch of house and when the app goes to the background,
// so that they hold no memory while the user is away or another account signs in; they listen only while
// there are some. While a screen has copies, its packages stay loaded: its opening then finds them so, where
// it would read, check and mount them again, as it would after every closing.
class SpareKeep : public Owner, public EventCollection, public Singleton<SpareKeep> {
 public:
  void Prepare(const CModuleBase& module, const ui::Component& view, std::vector<std::string> packages) {
    ui::spares::Prepare(module.name(), view);
    Hold(module, std::move(packages));
  }

  void Foresee(const CModuleBase& module, const std::string& url, int copies,
               std::vector<std::string> packages) {
    ui::spares::Foresee(module.name(), url, copies);
    Hold(module, std::move(packages));
  }

 private:
  // Lets go of those of the screens whose copies have gone since: taken, or replaced by newer ones.
  void Hold(const CModuleBase& module, std::vector<std::string> packages) {
    for (auto held = _held.begin(); held != _held.end();) {
      held = ui::spares::HasGroup(held->first) ? std::next(held) : Release(held);
    }
    if (ui::spares::HasGroup(module.name()) && !_held.contains(module.name())) {
      for (const std::string& package : packages) CAssetManager::o().AddPackage(package);
      _held.emplace(module.name(), std::move(packages));
    }
    for (const char* type :
         {CDataConsts::KDataUserLoginOut, CDataConsts::KDataSwitchHouse, CEventConsts::KDeactivate}) {
      AddGlobalEventListener(type, Bind(&SpareKeep::Drop));
    }
  }

  using Held = std::map<std::string, std::vector<std::string>, std::less<>>;

  Held::iterator Release(Held::iterator held) {
    for (const std::string& package : held->second) CAssetManager::o().RemovePackage(package);
    return _held.erase(held);
  }

  void Drop() {
    ui::spares::Drop();
    while (!_held.empty()) Release(_held.begin());
    RemoveAllGlobalEventListener();
  }

  // By the screen's module.
  Held _held;
};

}  // namespace

SceneModuleBase::SceneModuleBase(std::string_view name, std::string_view packageName,
                                 std::string_view objectName, ViewFactory makeView)
    : CModuleBase(name), _packageName(packageName), _objectName(objectName), _makeView(std::move(makeView)) {}

// At the app's end a covered view may outlive its module.
SceneModuleBase::~SceneModuleBase() {
  if (_view) _view->module = nullptr;
}

void SceneModuleBase::Enter(QELDirector& director, const Param& param) {
  director.FinishChange();
  _director = &director;
  Enter(param);
}

void SceneModuleBase::RemoveScene() {
  if (_director) _director->RemoveScene(view());
}

void SceneModuleBase::Foresee(const Param& param) {
  const bool built = _objectName.empty();
  const std::string& package = built ? _builtPackage : _packageName;
  const std::string& component = built ? _builtComponent : _objectName;
  if (!_keepsSpare || _view || component.empty()) return;
  std::vector<std::string> urls{ui::ItemUrl(package, component)};
  if (_builds) std::ranges::move(_builds(param), std::back_inserter(urls));
  // A copy for each time that an address is named: a list's rows.
  std::vector<std::pair<std::string, int>> copies;
  for (std::string& url : urls) {
    if (ui::spares::Has(url)) continue;
    const auto named = std::ranges::find(copies, url, &decltype(copies)::value_type::first);
    if (named == copies.end()) {
      copies.emplace_back(std::move(url), 1);
    } else {
      ++named->second;
    }
  }
  if (copies.empty()) return;
  CAssetManager::o().AddPackage(package);
  for (const auto& [url, count] : copies) SpareKeep::o().Foresee(*this, url, count, HeldPackages());
  CAssetManager::o().RemovePackage(package);
}

std::vector<std::string> SceneModuleBase::HeldPackages() const {
  std::vector<std::string> packages;
  for (const std::string* package : {_objectName.empty() ? &_builtPackage : &_packageName, &_secondPackage}) {
    if (!package->empty()) packages.push_back(*package);
  }
  return packages;
}

// The first are foreseen last, so that they are the last to be dropped and the first to be made. Of the
// copies kept, those of screens never opened yet come first: their first opening costs the most, since it
// also compiles their components and loads their glyphs, where another opening finds both done. A screen
// that several rows open takes the place of the first of them, and is foreseen with each row's parameter,
// since what its view builds may differ by device.
void ForeseeScreens(const std::vector<ForeseenScreen>& screens) {
  std::vector<std::pair<SceneModuleBase*, std::vector<const Param*>>> modules;
  for (const ForeseenScreen& screen : screens) {
    SceneModuleBase* module = screen.id ? Screens::Module(*screen.id) : nullptr;
    if (!module) continue;
    const auto known = std::ranges::find(modules, module, &decltype(modules)::value_type::first);
    if (known == modules.end()) {
      modules.push_back({module, {&screen.param}});
    } else {
      known->second.push_back(&screen.param);
    }
  }
  std::ranges::stable_partition(modules, [](const auto& entry) { return !entry.first->opened(); });
  for (const auto& [module, params] : modules | std::views::reverse) {
    for (const Param* param : params | std::views::reverse) module->Foresee(*param);
  }
}

void SceneModuleBase::OnEnter(const Param& param) {
  if (!Admits(param)) return Exit();
  // A screen that is still sliding away, perhaps this very one, must exit its modules before we enter ours.
  QELDirector& director = _director ? *_director : QELDirector::o();
  if (director.runningScene() != view()) director.FinishChange();
  // A view that other screens cover shows what it was first opened with, and its steps ran for that: the
  // earlier copy is taken out of the stack, which exits this module, and the screen opens afresh. The running
  // one, entered again by a second tap, only takes the new parameter.
  if (_view && _view.get() != director.runningScene() &&
      std::ranges::any_of(director.sceneStack(), [this](const auto& held) { return held == _view; })) {
    director.RemoveScene(view());
  }
  _director = &director;
  CreateView();
  _view->SetEnterParam(param);
  EnterData(param);
  Show();
}

void SceneModuleBase::OnExit() {
  _director = nullptr;
  if (_view) {
    // Before the package goes, while the view's addresses still lead to their files.
    if (_keepsSpare) SpareKeep::o().Prepare(*this, *_view, HeldPackages());
    _view->module = nullptr;
    _view.reset();
    if (!_packageName.empty()) CAssetManager::o().RemovePackage(_packageName);
  }
  ExitData();
}

void SceneModuleBase::CreateView() {
  if (_view) return;
  _opened = true;
  if (!_packageName.empty()) CAssetManager::o().AddPackage(_packageName);
  const std::string url = _objectName.empty() ? "" : ui::ItemUrl(_packageName, _objectName);
  try {
    try {
      _view = _makeView(url);
    } catch (const ui::Error&) {
      // A downloaded package may be signed and still not build; the packed one is known to.
      if (_packageName.empty() || !CAssetManager::o().UsePacked(_packageName)) throw;
      _view = _makeView(url);
    }
  } catch (...) {
    if (!_packageName.empty()) CAssetManager::o().RemovePackage(_packageName);
    throw;
  }
  _view->module = this;
  ListenToScene(*_view, *this);
}

PlainSceneModule::PlainSceneModule(std::string_view name, const PlainScreen& screen, ViewFactory makeView,
                                   DataLink data)
    : SceneModuleBase(name, screen.package, screen.component, std::move(makeView)),
      _data(std::move(data)),
      _alsoUses(screen.alsoUses),
      _tab(screen.tab) {
  if (screen.spare) KeepSpare();
  SetBuilt(screen.builtPackage, screen.builtComponent);
  SetSecondPackage(screen.alsoUses);
  if (screen.builds) SetBuilds(screen.builds);
  if (!_data.find && screen.data) _data.find = [module = screen.data] { return &module(); };
}

void PlainSceneModule::EnterData(const Param& param) {
  HoldSecondPackage(true);
  if (CModuleBase* data = _data.find ? _data.find() : nullptr) {
    data->Enter(param);
    if (_data.attach) _data.attach(*view(), *data);
  }
}

void PlainSceneModule::Show() {
  if (_tab > 0) {
    director()->ReplaceWithNavigation(view(), _tab);
  } else {
    PushView();
  }
}

void PlainSceneModule::ExitData() {
  HoldSecondPackage(false);
  if (CModuleBase* data = _data.find ? _data.find() : nullptr) data->Exit();
}

void PlainSceneModule::HoldSecondPackage(bool hold) {
  if (_alsoUses.empty() || std::exchange(_holding, hold) == hold) return;
  if (hold) {
    CAssetManager::o().AddPackage(_alsoUses);
  } else {
    CAssetManager::o().RemovePackage(_alsoUses);
  }
}

}  // namespace domovane
