// The pages of a wall switch panel: a V1 panel, whose keys lead to naming the lights that they drive, and a
// V2 panel, whose keys switch the lights bound to them. Neither is a panel on the panel base: they are
// entered with the cached record itself, and carry the base's offline mask, filled once.

#include <algorithm>
#include <optional>

#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/services/data_dev.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "panels/base/offline_mask.h"
#include "panels/lights/switch_keys.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics";
constexpr char kTitle[] = "topbar_title";

// What the two pages share: the record, the picture of its keys, the title and the offline mask.
class SwitchPanelPage : public QELSuperScene {
 protected:
  void OnSetEnterParam(const Param&) override {
    if (const auto panel = EnterParam<DevicePtr>()) conrtolLight = panel;
  }

  // The picture for the record as it was entered; each key runs `onKey` with its number less one.
  void BindKeys(Plate plate, Callback<int> onKey) {
    _layout = LayoutFor(plate, conrtolLight->lightCount);
    ShowPlate(*this, _layout);
    OnClick("back_btn", Screens::Pop);
    OnClick("btnSet", Bind([this] { Screens::Enter(screen::CModuleControlLightInfoView, conrtolLight); }));
    if (!_layout) return;
    for (int key = 1; key <= _layout->keys; ++key) {
      OnClick(_layout->KeyPath(key), Bind([onKey, key] { onKey(key - 1); }));
    }
  }

  // The cache's newer record, where it still has one: a panel removed elsewhere keeps what it showed.
  void Reread() {
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(conrtolLight->_id)) conrtolLight = cached;
    SetText(kTitle, conrtolLight->getName());
  }

  void ShowMask() {
    KeepFitted(Bind([this] { _mask.Fit(); }));
    _mask.Show(conrtolLight);
  }

  const PlateLayout* layout() const { return _layout; }

  DevicePtr conrtolLight = std::make_shared<DModelMainDeviceInfo>();

 private:
  const PlateLayout* _layout = nullptr;
  OfflineMask _mask{*this};
};

class ControlLightView : public SwitchPanelPage {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataUpdateDeviceName, Bind(&ControlLightView::_RefreshData));
  }

  void InitView() override {
    BindKeys(Plate::V1, Bind(&ControlLightView::_UpdateName));
    OnClick("submit", Bind([] { Screens::PopTo(screen::CModuleMainIndex); }));
    ShowMask();
  }

  void InitData() override { _RefreshData(); }

  void _RefreshData() {
    Reread();
    _lights = conrtolLight->subDevices;
    if (!conrtolLight->subDeviceIds.empty()) {
      std::ranges::copy(CDataMainData::o().GetSubDevicesBySubId(conrtolLight->subDeviceIds),
                        std::back_inserter(_lights));
    }
    if (!layout()) return;
    // A later light on the same key overrides an earlier one; one on a key that the panel lacks shows
    // nowhere.
    for (const DevicePtr& light : _lights) {
      const int key = light->GetPropertyInt("theIndex");
      if (key < 1 || key > layout()->keys) continue;
      const bool unnamed = light->e_name == "未命名";
      SetPage(layout()->KeyPath(key) + "/c1", unnamed ? "关闭" : "修改");
      SetText(layout()->NamePath(key), unnamed ? "" : light->getName());
    }
  }

  void _UpdateName(int index) {
    const auto light = std::ranges::find_if(
        _lights, [index](const DevicePtr& each) { return each->GetPropertyInt("theIndex") == index + 1; });
    if (light == _lights.end()) return Tips::Show("该按钮没有连接到灯");
    Screens::Enter(screen::CModuleControlLightUpdateNameView,
                   {.light = *light, .controlId = conrtolLight->_id});
  }

  DeviceList _lights;
};

class ControlLightV2View : public SwitchPanelPage {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataUpdateDeviceName, Bind(&ControlLightV2View::_RefreshData));
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&ControlLightV2View::_OnUpdateHouse));
    AddGlobalEventListener(CDataConsts::KDataGetSwitchBindList,
                           Bind(&ControlLightV2View::_HandleSwitchBIndList));
  }

  void InitView() override {
    BindKeys(PlateOf(*conrtolLight), Bind(&ControlLightV2View::_UpdateName));
    SetText(kTitle, conrtolLight->getName());
  }

  void InitData() override {
    _OnUpdateHouse();
    ShowMask();
  }

  void _OnUpdateHouse() { CDataDev::o().GetSwitchBindList(conrtolLight->_id); }

  // Whichever page asked, the list replaces the one held, unless it came late for another panel.
  void _HandleSwitchBIndList(const EventContext& event) {
    if (CDataDev::o().switchBindListPanel() != conrtolLight->_id) return;
    const auto* list = event.DataIf<std::vector<DModelSwitchLight>>();
    _listLights = list ? std::optional(*list) : std::nullopt;
    _RefreshData();
  }

  // Before the first list there is nothing to draw from: the keys keep what they show.
  void _RefreshData() {
    Reread();
    if (!layout() || !_listLights) return;
    for (const DModelSwitchLight& binding : *_listLights) {
      const int key = binding.theIndex;
      if (key < 1 || key > layout()->keys) continue;
      SetPage(layout()->KeyPath(key) + "/c1", IsOn(key) ? "打开" : "关闭");
      SetText(layout()->NamePath(key), getSwitchName(*conrtolLight, binding));
    }
  }

  // The page waits for the panel's push, and redraws from the list that it then asks for.
  void _UpdateName(int index) {
    const int key = index + 1;
    CDataDev::o().HandleSwitch(conrtolLight->_id, key, IsOn(key) ? "0" : "1");
  }

  // A key whose state is missing counts as on.
  bool IsOn(int key) const { return conrtolLight->GetProperty("switchStatus" + std::to_string(key)) != "0"; }

  std::optional<std::vector<DModelSwitchLight>> _listLights;
};

}  // namespace

void BindControlLights() {
  BindScreen<ControlLightView>(screen::CModuleControlLightView,
                               {.package = kPackage, .component = "3：点击添加电灯", .spare = true});
  BindScreen<ControlLightV2View>(screen::CModuleControlLightV2View,
                                 {.package = kPackage, .component = "3：开关2.0", .spare = true});
}

}  // namespace domovane
