// The panels of what is only on or off: a wired light, an infrared light and a custom device.

#include "editing/model/editing_state.h"
#include "framework/consts/data_consts.h"
#include "panels/base/control_base_view.h"

namespace domovane {
namespace {

constexpr SenderRow kDataLight{"CDataLight", CDataConsts::KDataLight, kStatusOnly};
constexpr SenderRow kDataLightIR{"CDataLightIR", CDataConsts::KDataLightIR, kStatusOnly};

class LightBoard : public ControlBaseView {
 protected:
  void InitView() override {
    ControlBaseView::InitView();
    OnClick("switchButton", Bind(&LightBoard::_OnClickSwitch));
  }

  void _RefreshData() override {
    ControlBaseView::_RefreshData();
    SetPage("c1", IsOn() ? "开灯" : "关灯");
    SetSelected("switchButton", !IsOn());
  }

  // Not through SendData(), so no echo window holds back what the light reports.
  virtual void _OnClickSwitch() {
    _data->SetPropertyInt("status", IsOn() ? 0 : 1);
    sender().SetControlData(_data, true);
  }

 private:
  bool IsOn() const { return InTrial() ? _status != "0" : _data->GetPropertyInt("status") == 1; }

  void _OnDeviceDataChanged(const DevicePtr& device) override {
    sender().SetControlData(device->ShallowCopy(), false);
  }

  void _OnStudyConfirm() override {
    CDataVoiceStudy::o().UpdateItem(DModelStudyItem::GenerateFromDevice(*_data), sender().originStudyItem());
  }
};

using CustomControl = LightBoard;

class LightIRBoard : public LightBoard {
  static constexpr int kExtraKeysPage = 2;

  static const char* Flipped(std::string_view status) { return status == "1" ? "0" : "1"; }

  void InitView() override {
    LightBoard::InitView();
    BindExtraKeys("comList/list");
    OnClick("extraButton", Bind([this] { OpenExtraKeys("c2", kExtraKeysPage); }));
  }

  void InitData() override {
    LightBoard::InitData();
    if (!InTrial()) return;
    SetPage("c2", "提示框");
    _RefreshData();
  }

  void _OnClickSwitch() override {
    if (InTrial()) {
      _status = Flipped(_status);
      sender().SendData("status", _status);
      _RefreshData();
    } else {
      _data->SetProperty("status", Flipped(_data->GetProperty("status")));
      sender().SendDataAsState();
    }
  }
};

}  // namespace

void BindLightBoards() {
  BindPanel<LightBoard>(screen::CModuleLight, {"electronics-lamp", "灯-V1", kDataLight});
  BindPanel<LightIRBoard>(screen::CModuleLightIR, {"electronics-lamp", "红外灯-V1", kDataLightIR});
  BindPanel<CustomControl>(screen::CModuleCustomControl, {"electronics-zdy", "自定义", kDataLight});
}

}  // namespace domovane
