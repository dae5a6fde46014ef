// How a panel's id is bound: the one screen module, entering the panel's sender and attaching it to the view.

#include "home/model/rules/device_controller.h"
#include "panels/base/control_base_view.h"

namespace domovane {

CommandSender* PanelData::Find() const {
  if (_row) return &CommandSender::Of(*_row);
  return _module ? &_module() : nullptr;
}

void BindPanel(const AnyScreenId& id, const PanelRow& row, SceneModuleBase::ViewFactory makeView) {
  // A panel is opened again and again from its row, and the copy made ahead saves most of its opening.
  const PlainScreen screen{
      .package = row.package, .component = row.component, .alsoUses = row.alsoUses, .spare = true};
  PlainSceneModule::DataLink link{
      .find = [data = row.data]() -> CModuleBase* { return data.Find(); },
      .attach =
          [](QELScene& view, CModuleBase& sender) {
            static_cast<ControlBaseView&>(view).Attach(static_cast<CommandSender&>(sender));
          },
  };
  auto module = std::make_unique<PlainSceneModule>(id.name, screen, std::move(makeView), std::move(link));
  // What the view builds for the device that it takes from its parameter: its own parts, and the offline
  // mask's card while the device cannot be controlled.
  module->SetBuilds([package = row.package, builds = row.builds](const Param& param) {
    const DevicePtr opened = ParamAs<PanelParam>(param).data;
    const DevicePtr device = opened ? opened : ParamAs<DevicePtr>(param);
    std::vector<std::string> urls;
    if (!device) return urls;
    if (builds) {
      for (const std::string_view made : builds(*device)) urls.push_back(ui::ItemUrl(package, made));
    }
    if (!device->GetController().CheckCanControl().isOnline)
      urls.push_back(ui::ItemUrl(OfflineMask::kPackage, OfflineMask::kComponent));
    return urls;
  });
  BindModule(id, std::move(module));
}

}  // namespace domovane
