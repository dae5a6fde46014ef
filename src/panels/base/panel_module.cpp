// The screen module that all panels share.

#include "framework/assets/asset_manager.h"
#include "panels/base/control_base_view.h"

namespace domovane {
namespace {

class PanelModule : public SceneModuleBase {
 public:
  PanelModule(std::string_view name, const PanelRow& row, ViewFactory makeView)
      : SceneModuleBase(name, row.package, row.component, std::move(makeView)),
        _data(row.data),
        _alsoUses(row.alsoUses) {}

 private:
  void OnEnter(const Param& param) override {
    SceneModuleBase::OnEnter(param);
    HoldSecondPackage(true);
    if (CommandSender* sender = _data.Find()) {
      sender->Enter(param);
      static_cast<ControlBaseView*>(view())->Attach(*sender);
    }
    PushView();
  }

  void OnExit() override {
    SceneModuleBase::OnExit();
    HoldSecondPackage(false);
    if (CommandSender* sender = _data.Find()) sender->Exit();
  }

  void HoldSecondPackage(bool hold) {
    if (_alsoUses.empty() || std::exchange(_holding, hold) == hold) return;
    if (hold) {
      CAssetManager::o().AddPackage(_alsoUses);
    } else {
      CAssetManager::o().RemovePackage(_alsoUses);
    }
  }

  const PanelData _data;
  const std::string _alsoUses;
  bool _holding = false;
};

}  // namespace

CommandSender* PanelData::Find() const {
  if (_row) return &CommandSender::Of(*_row);
  return _module ? &_module() : nullptr;
}

void BindPanel(const AnyScreenId& id, const PanelRow& row, SceneModuleBase::ViewFactory makeView) {
  BindModule(id, std::make_unique<PanelModule>(id.name, row, std::move(makeView)));
}

}  // namespace domovane
