// The panel of every air conditioner: infrared, ducted, and the indoor units of central air.

#include <algorithm>
#include <cmath>

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/view/root_node.h"
#include "home/model/services/data_dev.h"
#include "panels/base/control_base_view.h"
#include "panels/climate/air_ranges.h"
#include "panels/climate/consts.h"
#include "panels/climate/senders.h"

namespace domovane {
namespace {

// The controller that shows the mode, and its page for each mode that the device reports.
constexpr char kModeController[] = "c2";
constexpr std::string_view kModePages[AirRanges::kModes] = {"auto", "cool", "heat", "fan", "dry"};
constexpr std::string_view kWindTexts[] = {"自动", "小风", "中风", "大风"};

// The pages of "switchController".
constexpr char kOn[] = "on";
constexpr char kOff[] = "off";
constexpr char kSwitching[] = "switching";
constexpr char kExtraKeys[] = "extra";

// The dial runs from 10 to 30 degrees.
constexpr int kDialStart = 10;
constexpr double kDialSpan = 20;

double DialFill(int temperature) {
  return std::clamp((temperature - double{kDialStart}) / kDialSpan, 0.0, 1.0);
}

class AirCondition : public ControlBaseView {
  void OnInitPanel() override {
    AddGlobalEventListener(CDataConsts::KDataKuKongTemprature, Bind(&AirCondition::_GetKuKongTemprature));
    ui::Object& backdrop = Child("n0");
    backdrop.SetPosition(-5, -70);
    backdrop.SetWidth(backdrop.width() + 10);

    OnClick("openButton", Bind(&AirCondition::_OnClickOpen));
    OnClick("switchButton", Bind(&AirCondition::_OnClickClose));
    OnClick("modeButton", Bind(&AirCondition::_moduleChange));
    OnClick("windButton", Bind(&AirCondition::_moduleWinSpeed));
    OnClick("plusButton", Bind(&AirCondition::_OnClickUp));
    OnClick("minusButton", Bind(&AirCondition::_OnClickDown));
    OnClick("extraButton", Bind([this] { OpenExtraKeys("switchController", kExtraKeys); }));
    BindExtraKeys("extraList", ExtraKeySend::ControlOnly);
    transition("open").SetHook("playNumber", Bind(&AirCondition::_PlayNumber));
  }

  void OnLoadPanel() override {
    if (InTrial()) {
      SetPage("c1", "trial");
    } else if (!_data->IsAirconditionZhongHong()) {
      _asksRanges = true;
      CDataDev::o().GetKuKongTemprature(_data->IsAirQvm() ? _data->e_model : _data->typeCode);
    }
    SetVisible("extraButton", IsNoStatusAir() || !CApplicationConfig::o().IS_APPSTORE_REWVIEW);
  }

  void OnDispose() override { _switching = nullptr; }

  void _GetKuKongTemprature(const EventContext& event) {
    const auto* library = event.DataIf<DModelKKTempratureData>();
    if (!library || !(InTrial() || _asksRanges)) return;
    _ranges.Take(*library);
    if (library->type != "1") _trial.SetPropertyInt("wind", _ranges.FirstWind(0));
    _RefreshData();
  }

  // The state.

  DModelMainDeviceInfo& state() { return InTrial() ? _trial : *_data; }
  int Read(std::string_view property) { return state().GetPropertyInt(property); }

  // Its remote has single keys, where the others send the whole state with each.
  bool IsNoStatusAir() const { return _data->e_model == "aircondition_irkukong2"; }
  bool IsNoStatusAirTest() const { return trialCandidate() && trialCandidate()->type == "2"; }

  static DModelMainDeviceInfo TrialStart() {
    DModelMainDeviceInfo start;
    *start.props = {{"temperature", 25}, {"wind", 0}, {"mode", 0}, {"status", "1"}};
    return start;
  }

  // Drawing.

  void Redraw() override {
    if (!_switching) SetPage("switchController", Read("status") == 0 ? kOff : kOn);
    if (const int mode = Read("mode"); mode >= 0 && mode < AirRanges::kModes)
      SetPage(kModeController, kModePages[mode]);
    if (const int wind = Read("wind"); wind >= 0 && wind < std::ssize(kWindTexts))
      SetText("windtext", kWindTexts[wind]);
    _ShowTemperature();
  }

  void _ShowTemperature() {
    const auto temperature =
        _ranges.HasTemperature(Read("mode")) ? std::optional(Read("temperature")) : std::nullopt;
    // The dial is already there, or on its way.
    if (temperature == _shownTemperature) return;

    _shownTemperature = temperature;
    _circleTween.Kill();
    _numberTween.Kill();
    SetText("temperatureText", temperature ? std::to_string(*temperature) : "--");
    _ratioImage.SetFill(temperature ? DialFill(*temperature) : 0);
  }

  // The ring and the number climb from the foot of the dial.
  void _PlayNumber() {
    _circleTween.Kill();
    _numberTween.Kill();
    _ratioImage.SetFill(0);
    if (!_shownTemperature) return;

    const double fill = DialFill(*_shownTemperature);
    if (fill == 0) return;
    const double seconds = std::clamp(fill / 0.3, 0.5, 1.0);
    _circleTween = _ratioImage.TweenFill(fill, seconds);

    ShowCount(kDialStart);
    _numberTween =
        ui::Tween::Start(kDialStart, *_shownTemperature, 0.6 * seconds, Bind(&AirCondition::ShowCount))
            .SetEase(ui::Ease::Linear);
  }

  void ShowCount(double degrees) { SetText("temperatureText", std::to_string(std::llrint(degrees))); }

  // The keys.

  void _OnClickOpen() { SwitchPower("open", "1"); }
  void _OnClickClose() { SwitchPower("close", "0"); }

  void SwitchPower(std::string_view motion, std::string_view status) {
    _switching = QELRootNode::o().BlockTouches();
    SetPage("switchController", kSwitching);
    transition(motion).Play(Bind(&AirCondition::_OnAnimStop));
    Change("status", status);
  }

  void _OnAnimStop() {
    _switching = nullptr;
    _RefreshData();
  }

  void _moduleChange() {
    const int mode = Read("mode");
    Change("mode", InTrial() ? AirRanges::NextMode(mode) : _ranges.NextListedMode(mode));
  }

  void _moduleWinSpeed() { Change("wind", _ranges.NextWind(Read("mode"), Read("wind"))); }

  void _OnClickUp() {
    if (const auto next = _ranges.Warmer(Read("mode"), Read("temperature")))
      Change("temperature", *next, "inc");
  }

  void _OnClickDown() {
    if (const auto next = _ranges.Cooler(Read("mode"), Read("temperature")))
      Change("temperature", *next, "dec");
  }

  // `step` is the method by which a remote with single keys gets to the value.
  void Change(std::string_view property, const PropValue& value, std::string_view step = {}) {
    state().SetProperty(property, value);
    if (InTrial()) {
      IsNoStatusAirTest() ? SendNoStatusData() : sender().SendData(property, value);
      _RefreshData();
    } else if (!IsNoStatusAir()) {
      sender().SendDataAsState();
    } else if (step.empty()) {
      sender().SendData(property, value);
    } else {
      sender().SendData(property, 1, {.method = step});
    }
  }

  void SendNoStatusData() {
    JsonArray props;
    for (const std::string_view property : kAirState) AddOpertaionProp(props, property, Read(property));
    CDataDev::o().SendAirTestIrCodeWithProps(CDataDev::o().IrCode(), std::move(props));
  }

  AirRanges _ranges;
  // A central air unit keeps the ranges it starts with, whatever a panel left behind was still waiting for.
  bool _asksRanges = false;
  DModelMainDeviceInfo _trial = TrialStart();  // What the keys change while code sets are tried.
  TouchBlock _switching;                       // Held while the power's transition plays.

  ui::Arc& _ratioImage = Child<ui::Arc>("n169");
  std::optional<int> _shownTemperature;
  ui::Tween _circleTween;
  ui::Tween _numberTween;
};

}  // namespace

void BindAirConditionerPanel() {
  BindPanel<AirCondition>(screen::CModuleAirCondition, {"electronics-conditioner", "空调-V1", kDataAir});
}

}  // namespace domovane
