// The panels of the small devices under a hub: a wall switch panel of four gangs, a magic cube, a temperature
// and humidity sensor, a plug and a four-key scene selector.

#include <cmath>

#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "home/model/services/data_dev.h"
#include "navigation/automation.h"
#include "panels/base/property_panel.h"

namespace domovane {
namespace {

// The switch panel shows how many gangs it reports, and always has all four keys.
constexpr PropertyKey kGangs[] = {{"switchStatus1"}, {"switchStatus2"}, {"switchStatus3"}, {"switchStatus4"}};
constexpr PropertyText kGangCount[] = {{"lightCount", [](const DModelMainDeviceInfo& device) {
                                          return "开关数量：" + device.GetProperty("lightCount");
                                        }}};

constexpr SenderRow kDataSwitchPanel_corvane{"CDataSwitchPanel_corvane", "KDataSwitchPanel_corvane"};
constexpr PropertyPanel SwitchPanel_corvaneView{.keys = kGangs, .texts = kGangCount, .titledByDevice = true};

// The cube's panel only leads to the skill editor, on a new skill that the cube may start.
class CubeView : public ControlBaseView {
  void OnInitPanel() override {
    OnClick("submit",
            Bind([] { Screens::Enter(screen::CModuleSkillDetail, {.isEdit = false, .data = nullptr}); }));
  }
};

// A decimal reading to the nearest whole number, halves to the even one: 22.5 gives 22, 23.5 gives 24. One
// that is missing or no number shows a dash.
std::string WholeReading(const DModelMainDeviceInfo& device, std::string_view property) {
  const std::optional<double> value = text::ToNumber(device.GetProperty(property));
  if (!value || !std::isfinite(*value)) return "--";
  return std::to_string(static_cast<long long>(std::nearbyint(*value)));
}

// Read-only, on the cache's own record.
class THHaView : public ControlBaseView {
  void Redraw() override {
    SetText("text_t", WholeReading(*_data, "temperature"));
    SetText("text_h", WholeReading(*_data, "humidity"));
  }
};

constexpr SenderRow kDataPlugView{"CDataPlugView", CDataConsts::KDataPlug, kStatusOnly};

// Works on the cache's own record, which it hands the plug's data module for the throttled send; that opens
// no echo window.
class PlugHaView : public ControlBaseView {
  static CommandSender& plug() { return CommandSender::Of(kDataPlugView); }

  void OnInitPanel() override {
    OnClick("switchButton", Bind(&PlugHaView::_OnClickSwitch));
    AddGlobalEventListener(CDataConsts::KDataPlug, Bind([this] { _RefreshData(); }));
  }

  void Redraw() override { SetSelected("switchButton", IsOn()); }

  bool IsOn() const { return _data->GetPropertyInt("status") == 1; }

  void _OnClickSwitch() {
    if (_data->_id.empty()) return;
    _data->SetPropertyInt("status", IsOn() ? 0 : 1);
    plug().SetControlData(_data, StateSend::ToServer);
  }
};

// Each key fires one of the device's scene triggers; nothing shows or is kept.
class ControlLightHAView : public ControlBaseView {
  void OnInitPanel() override {
    for (int index = 1; index <= 4; ++index)
      OnClick("Light" + std::to_string(index), Bind(&ControlLightHAView::_btnClick, index));
  }

  void _btnClick(int index) { CDataDev::o().HandleSceneSelectorHA(_data->_id, index); }
};

}  // namespace

void BindSmallDevicePanels() {
  BindPanel<PropertyPanelView>(screen::CModuleSwitchPanel_corvane,
                               {"electronics-Coathanger", "switchPanel_corvane", kDataSwitchPanel_corvane},
                               SwitchPanel_corvaneView);
  BindPanel<CubeView>(screen::CModuleCubeView,
                      {"electronics-cube", "魔方-V1", SenderRow{"CDataCubeView", CDataConsts::KDataCube}});
  BindPanel<THHaView>(screen::CModuleThHaView, {"electronics-th", "温湿度感应器"});
  BindPanel<PlugHaView>(screen::CModulePlugHaView, {"electronics-plug", "插座-V1"});
  BindPanel<ControlLightHAView>(screen::CModuleControlLightVHAView,
                                {"electronics-SceneSelector", "场景触发器"});
}

}  // namespace domovane
