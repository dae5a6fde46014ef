// The common bath-heater panel: a tab of the heater's own keys, and a tab of custom keys.
#include "framework/config/application_config.h"
#include "home/model/cache/main_data.h"
#include "navigation/speakers.h"
#include "panels/base/control_base_view.h"
#include "panels/bath/custom_key_tab.h"
#include "panels/bath/heater_data.h"
#include "panels/bath/heater_keys.h"
#include "panels/bath/heater_variants.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "elections-yuba";
constexpr int kCustomTab = 1;

class YubaView : public ControlBaseView {
  void InitView() override {
    ControlBaseView::InitView();
    const auto layout = ui::Create<HeaterKeys>(kPackage, CurrentHeaterVariant().layout);
    _keys = &Child<ui::Component>("ownerPos").AddChild(layout);
    _customKeys = &Child<CustomKeyTab>("customeCom");

    SetVisible("n35", !CApplicationConfig::o().IS_APPSTORE_REWVIEW);
    OnClick("n5", Bind([this] { _customKeys->ReturnToList(); }));
    OnClick("voiceButton", [] { Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, "YUBA"); });
  }

  void InitData() override {
    ControlBaseView::InitData();
    if (!InTrial()) CDataYuba::o().getDeviceKeyStudyList();
    Redraw(_data);
  }

  // The keys follow the cache rather than the panel's own record, so the echo window does not delay them.
  void _OnUpdateHouse() override {
    ControlBaseView::_OnUpdateHouse();
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id)) Redraw(cached);
  }

  void _OnBack() override {
    if (controller("c1").index() == kCustomTab && _customKeys->ReturnToList()) return;
    ControlBaseView::_OnBack();
  }

  void Redraw(const DevicePtr& heater) {
    _customKeys->SetHeater(heater);
    _keys->Show(*heater);
  }

  HeaterKeys* _keys = nullptr;
  CustomKeyTab* _customKeys = nullptr;
};

}  // namespace

void bath::BindCommonHeater() {
  BindPanel<YubaView>(screen::CModuleYuba, {kPackage, "浴霸V2", SenderOf<CDataYuba>});
}

}  // namespace domovane
