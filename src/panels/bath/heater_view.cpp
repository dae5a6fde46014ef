// The common bath-heater panel: a tab of the heater's own keys, and a tab of custom keys.
#include "framework/config/application_config.h"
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
constexpr char kCustomTab[] = "custom";
// The title bar's holder of the voice key, and the custom keys' tab.
constexpr char kVoiceEntry[] = "n35";
constexpr char kCustomTabButton[] = "n5";

class YubaView : public ControlBaseView {
  void OnInitPanel() override {
    const auto layout = ui::Create<HeaterKeys>(kPackage, CurrentHeaterVariant().layout);
    _keys = &Child<ui::Component>("ownerPos").AddChild(layout);
    _customKeys = &Child<CustomKeyTab>("customeCom");

    SetVisible(kVoiceEntry, !CApplicationConfig::o().IS_APPSTORE_REWVIEW);
    OnClick(kCustomTabButton, Bind([this] { _customKeys->ReturnToList(); }));
    OnClick("voiceButton", [] { Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, "YUBA"); });
  }

  void OnLoadPanel() override {
    if (!InTrial()) CDataYuba::o().getDeviceKeyStudyList();
    ShowHeater(_data);
  }

  // The keys follow the cache rather than the panel's own record, so the echo window does not delay them.
  void _OnDeviceDataChanged(const DevicePtr& cached) override { ShowHeater(cached); }

  bool OnBackInPanel() override {
    return controller("c1").page() == kCustomTab && _customKeys->ReturnToList();
  }

  void ShowHeater(const DevicePtr& heater) {
    _customKeys->SetHeater(heater);
    _keys->Show(*heater);
  }

  HeaterKeys* _keys = nullptr;
  CustomKeyTab* _customKeys = nullptr;
};

// The key tab's layout, which OnInitPanel() builds from the heater's model.
std::vector<std::string_view> BuiltFor(const DModelMainDeviceInfo& heater) {
  return {HeaterVariantOf(HeaterRecord(heater)).layout};
}

}  // namespace

void bath::BindCommonHeater() {
  BindPanel<YubaView>(
      screen::CModuleYuba,
      {.package = kPackage, .component = "浴霸V2", .data = SenderOf<CDataYuba>, .builds = BuiltFor});
}

}  // namespace domovane
