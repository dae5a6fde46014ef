// The panel of a fireplace: one key.

#include "panels/base/key_pad.h"
#include "panels/climate/consts.h"

namespace domovane {
namespace {

constexpr SenderRow kDataFireplace{"CDataFireplace", CDataConsts::KDataFireplace, kStatusOnly};

class FireplaceBoard : public ControlBaseView {
  void OnInitPanel() override { _switchBtn.OnClick(Bind(&FireplaceBoard::Toggle)); }

  void Redraw() override { _switchBtn.SetSelected(IsBurning()); }

  void _OnStudyConfirm() override { RecordDeviceState(sender()); }

  bool IsBurning() const { return _data->GetPropertyInt("status") == 1; }

  // Unlike a remote's key, this opens no echo window and has no test code.
  void Toggle() {
    _data->SetPropertyInt("status", IsBurning() ? 0 : 1);
    sender().SetControlData(_data, StateSend::ToServer);
  }

  ui::Button& _switchBtn = Child<ui::Button>("n6");
};

}  // namespace

void BindFireplacePanel() {
  BindPanel<FireplaceBoard>(screen::CModuleFireplace, {"electronics-fireplace", "壁炉", kDataFireplace});
}

}  // namespace domovane
