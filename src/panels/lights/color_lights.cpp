// The panels of dimmable lights. The lamp's picture previews a slider; the command leaves on its release.

#include <algorithm>

#include "panels/base/control_base_view.h"
#include "panels/lights/consts.h"

namespace domovane {
namespace {

constexpr std::string_view kColorLightState[] = {"status", "level", "colorTemperature"};
constexpr SenderRow kDataColorLightView{"CDataColorLightView", CDataConsts::KDataColorLight,
                                        kColorLightState};
constexpr SenderRow kDataColorLightQel{"KDataColorLightQel", CDataConsts::KDataColorLightQel, {}};

// A report never takes the grip from under a finger. The slider's mirror is named after it.
void ShowOn(ui::Component& panel, const std::string& name, std::int64_t value) {
  auto& slider = panel.Child<ui::Slider>(name);
  if (!slider.dragging()) slider.SetValue(static_cast<double>(value));
  panel.Child<ui::Slider>(name + "1").SetValue(static_cast<double>(value));
}

// Our own dimmer, which shows only what the light has reported, under the component's own title.
class ColorLightQelView : public ControlBaseView {
 public:
  ColorLightQelView() : ControlBaseView({.alwaysSyncServer = true, .titledByDevice = false}) {}

 private:
  struct Level {
    std::string_view key;
    int level;
  };
  static constexpr Level kLevels[] = {{"weakLightingCom", 30},
                                      {"mediumLightingCom", 60},
                                      {"strongLightingCom", 100},
                                      {"breathLightingCom", 255}};

  void OnInitPanel() override {
    _brightness.OnChanged(Bind(&ColorLightQelView::OnFilterChanged));
    _brightness.OnRelease(Bind(&ColorLightQelView::OnBrightnessClick));
    OnClick("switchCom", Bind([this] { sender().SendData("status", IsOn() ? "0" : "1"); }));
    for (const Level& row : kLevels)
      OnClick(row.key, Bind([this, level = row.level] { sender().SendData("level", level); }));
  }

  void Redraw() override {
    SetPage("c1", IsOn() ? "on" : "off");
    SetPage("switchCom/c1", IsOn() ? "on" : "off");
    const int level = _data->GetPropertyInt("level");
    for (const Level& row : kLevels)
      Child<ui::Component>(row.key).SetPage("c1", level == row.level ? "on" : "off");
    ShowOn(*this, "brightness", level);
    OnFilterChanged();
  }

  bool IsOn() const { return _data->GetProperty("status") != "0"; }

  void OnFilterChanged() { Child("lamp").Set("brightness", (_brightness.value() / 100 - 1) * 0.6); }

  void OnBrightnessClick() {
    const int level = static_cast<int>(_brightness.value());
    if (level != _data->GetPropertyInt("level")) sender().SendData("level", level);
  }

  ui::Slider& _brightness = Child<ui::Slider>("brightness");
};

class ColorLightView : public ControlBaseView {
  static constexpr int kBrightest = 255;
  // In mireds.
  static constexpr int kCoolest = 153;
  static constexpr int kWarmthRange = 217;

  void OnInitPanel() override {
    OnClick("switchButton", Bind([this] { Change("status", IsOn() ? 0 : 1); }));
    _brightness.OnRelease(Bind([this] { Change("level", _brightness.value() * kBrightest / 100); }));
    _colorTemp.OnRelease(Bind(
        [this] { Change("colorTemperature", (100 - _colorTemp.value()) * kWarmthRange / 100 + kCoolest); }));
    _brightness.OnChanged(Bind(&ColorLightView::_OnFilterChanged));
    _colorTemp.OnChanged(Bind(&ColorLightView::_OnFilterChanged));
  }

  void Redraw() override {
    const std::int64_t level = _data->GetPropertyInt("level");
    const std::int64_t mireds = _data->GetPropertyInt("colorTemperature");
    ShowOn(*this, "brightness", level * 100 / kBrightest);
    ShowOn(*this, "colorTemp", 100 - (mireds - kCoolest) * 100 / kWarmthRange);
    _OnFilterChanged();
    SetPage("c1", IsOn() ? "on" : "off");
    SetSelected("switchButton", !IsOn());
  }

  bool IsOn() const { return _data->GetPropertyInt("status") == 1; }

  void _OnFilterChanged() {
    ui::Object& lamp = Child("lamp");
    lamp.Set("brightness", std::clamp(_brightness.value() / 100 - 0.5, -0.5, 0.5));
    lamp.Set("saturation", 1 - 2 * _colorTemp.value() / 100);
  }

  void Change(std::string_view property, double exact) {
    const int value = static_cast<int>(exact);
    if (value == _data->GetPropertyInt(property)) return;
    _data->SetPropertyInt(property, value);
    sender().SendToServer(property, value);
  }

  ui::Slider& _brightness = Child<ui::Slider>("brightness");
  ui::Slider& _colorTemp = Child<ui::Slider>("colorTemp");
};

}  // namespace

void BindColorLights() {
  BindPanel<ColorLightQelView>(screen::CModuleColorLightQel,
                               {"electronics-ColorLight", "调光灯-New", kDataColorLightQel});
  BindPanel<ColorLightView>(screen::CModuleColorLightView,
                            {"electronics-ColorLight", "调光灯", kDataColorLightView});
}

}  // namespace domovane
