// The serial settings of a 485 bridge: baud rate, data bits, stop bits and parity, from the choices that the
// server describes for its model.

#include <array>

#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "home/model/records/device.h"
#include "navigation/provisioning.h"
#include "provisioning/model/wifi485.h"

namespace domovane {
namespace {

class Wifi485SetView : public QELSuperScene {
  void InitEvent() override {
    if (const auto device = EnterParam<DevicePtr>()) _data = device;
    // Only this page's own save closes it: one answered after an earlier page was left does not.
    AddGlobalEventListener(CDataConsts::KDataWifi485SetData, Bind([this](const EventContext& event) {
                             const int* ask = event.DataIf<int>();
                             if (ask && _saveAsk != 0 && *ask == _saveAsk) Screens::Pop();
                           }));
    AddGlobalEventListener(CDataConsts::KDataWifi485Config, Bind(&Wifi485SetView::OnChoices));
  }

  void InitData() override {
    OnClick("back", Screens::Pop);
    OnClick("addBtn", Bind(&Wifi485SetView::Save));
    CDataWifi485::o().getDeviceConfig();
  }

  void OnChoices(const EventContext& event) {
    const auto& choices = event.Data<Wifi485Choices>();
    const std::array<const std::vector<std::string>*, 4> lists{&choices.Baudrate, &choices.datalength,
                                                               &choices.stopmark, &choices.datacheck};
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
      ui::DropDown& box = Box(i);
      box.SetItems(*lists[i], *lists[i]);
      // A value that is not among the choices selects nothing, and the box shows the value that it keeps.
      box.SetSelectedIndex(-1);
      box.SetValue(Current(i));
      if (box.selectedIndex() < 0) box.Set("title", Current(i).empty() ? "请选择" : Current(i));
    }
  }

  // A box left without a choice keeps what the bridge has, so that saving never wipes a setting.
  void Save() {
    std::array<std::string, 4> values;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
      const ui::DropDown& box = Box(i);
      values[i] = box.selectedIndex() >= 0 ? box.value() : Current(i);
    }
    if (const int ask =
            CDataWifi485::o().RemoteControl(_data->_id, values[0], values[1], values[2], values[3]))
      _saveAsk = ask;
  }

  std::string Current(std::size_t i) const { return _data->GetProperty(kSettings[i]); }
  ui::DropDown& Box(std::size_t i) { return Child<ui::DropDown>(kSettings[i]); }

  // The boxes are named after the properties they set: _cbxBaudrate, _cbxDatalength, _cbxStopmark,
  // _cbxDatacheck.
  static constexpr std::array<const char*, 4> kSettings{"Baudrate", "datalength", "stopmark", "datacheck"};

  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();
  int _saveAsk = 0;  // The page's last save that was sent.
};

}  // namespace

void BindWifi485SetScreen() {
  BindScreen<Wifi485SetView>(screen::CModuleWifi485SetView,
                             {"electronics-Centralairconditioning", "无线翻译器-设置"});
}

}  // namespace domovane
