// The panels of what is only on or off: a wired light, an infrared light and a custom device.

#include "editing/model/editing_state.h"
#include "framework/consts/data_consts.h"
#include "panels/base/control_base_view.h"
#include "panels/lights/consts.h"

namespace domovane {
namespace {

constexpr SenderRow kDataLight{"CDataLight", CDataConsts::KDataLight, kStatusOnly};
constexpr SenderRow kDataLightIR{"CDataLightIR", CDataConsts::KDataLightIR, kStatusOnly};

// An infrared light has extra keys and a code trial, and sends its whole state; the others send nothing
// through SendData(), so no echo window holds back what the light reports.
enum class Light { Wired, Infrared };

class LightBoard : public ControlBaseView {
 public:
  explicit LightBoard(Light light) : _infrared(light == Light::Infrared) {}

 private:
  // The controller of an infrared light's key pad, its hint in a trial, and its extra keys.
  static constexpr char kKeyPages[] = "c2";
  static constexpr char kExtraKeysPage[] = "扩展";

  static const char* Flipped(std::string_view status) { return status == "1" ? "0" : "1"; }

  void OnInitPanel() override {
    OnClick("switchButton", Bind(&LightBoard::_OnClickSwitch));
    if (!_infrared) return;
    BindExtraKeys("comList/list");
    OnClick("extraButton", Bind([this] { OpenExtraKeys(kKeyPages, kExtraKeysPage); }));
  }

  void OnLoadPanel() override {
    if (!_infrared || !InTrial()) return;
    SetPage(kKeyPages, "提示框");
    _RefreshData();
  }

  void Redraw() override {
    SetPage("c1", IsOn() ? "开灯" : "关灯");
    SetSelected("switchButton", !IsOn());
  }

  void _OnClickSwitch() {
    if (!_infrared) {
      _data->SetPropertyInt("status", IsOn() ? 0 : 1);
      sender().SetControlData(_data, StateSend::ToServer);
    } else if (InTrial()) {
      _status = Flipped(_status);
      sender().SendData("status", _status);
      _RefreshData();
    } else {
      _data->SetProperty("status", Flipped(_data->GetProperty("status")));
      sender().SendDataAsState();
    }
  }

  bool IsOn() const { return InTrial() ? _status != "0" : _data->GetPropertyInt("status") == 1; }

  void _OnDeviceDataChanged(const DevicePtr& device) override {
    sender().SetControlData(device->ShallowCopy(), StateSend::LocalOnly);
  }

  void _OnStudyConfirm() override {
    CDataVoiceStudy::o().UpdateItem(DModelStudyItem::GenerateFromDevice(*_data), sender().originStudyItem());
  }

  const bool _infrared;
  std::string _status = "1";  // A trial has no record, so there the panel keeps the power itself.
};

}  // namespace

void BindLightBoards() {
  BindPanel<LightBoard>(screen::CModuleLight, {"electronics-lamp", "灯-V1", kDataLight}, Light::Wired);
  BindPanel<LightBoard>(screen::CModuleLightIR, {"electronics-lamp", "红外灯-V1", kDataLightIR},
                        Light::Infrared);
  // A custom device is a light to this panel.
  BindPanel<LightBoard>(screen::CModuleCustomControl, {"electronics-zdy", "自定义", kDataLight},
                        Light::Wired);
}

}  // namespace domovane
