// The older air-conditioner board: power, mode, wind and a temperature ring, in whole degrees from 16 to 30,
// with no ranges from a code library. It shares the air conditioner's data module.

#include <algorithm>
#include <cmath>

#include "framework/consts/data_consts.h"
#include "framework/view/root_node.h"
#include "home/model/records/air_modes.h"
#include "home/model/services/device_manager.h"
#include "panels/base/hold_key.h"
#include "panels/base/key_pad.h"
#include "panels/climate/consts.h"
#include "panels/climate/senders.h"

namespace domovane {
namespace {

// The ring's pictures, of which a mode from 4 up takes the first.
constexpr std::string_view kRatioPages[] = {"quality", "low", "high", "pm25"};
constexpr char kRatioController[] = "ratio";

constexpr char kExtraKey[] = "n128";
constexpr char kExtraList[] = "n129/list";

class AirBoard : public ControlBaseView, public AirModeNames {
 public:
  static constexpr int MIN_TEMPRATURE = 16;
  static constexpr int MAX_TEMPRATURE = 30;
  static constexpr int STATE_OPEN = 1;
  static constexpr int STATE_CLOSE = 2;

 private:
  bool IsNoStatusAir() const { return _data->e_model == "aircondition_irkukong2"; }
  int Read(std::string_view property) const { return _data->GetPropertyInt(property); }
  // The next of `count` steps. A reading outside them shows as the first ("自动"), so it steps from there.
  int Next(std::string_view property, int count) const {
    const int now = Read(property);
    return (now >= 0 && now < count ? now + 1 : 1) % count;
  }

  void OnInitPanel() override {
    OnClick("openButton", Bind(&AirBoard::_OnClickOpen));
    OnClick("closeButton", Bind(&AirBoard::_OnClickClose));
    OnClick("modeButton", Bind([this] { Change("mode", Next("mode", std::ssize(modeStrList))); }));
    OnClick("windButton", Bind([this] { Change("wind", Next("wind", 4)); }));
    BindRepeatKey(Child("plusButton"), {.period = 0.1, .firstDelay = 3, .onFire = Bind(&AirBoard::Warmer)});
    BindRepeatKey(Child("minusButton"), {.period = 0.1, .firstDelay = 3, .onFire = Bind(&AirBoard::Cooler)});
    OnClick(kExtraKey, Bind([this] { OpenExtraKeys("c1", "extra"); }));
    BindExtraKeys(kExtraList, ExtraKeySend::ControlOnly);
    transition("open").SetHook("playNumber", Bind(&AirBoard::_PlayNumber));
  }

  void OnLoadPanel() override {
    SetVisible(kExtraKey, IsNoStatusAir());
    _OnStartAnim();
  }

  void OnSceneInited() override {
    if (_state == STATE_CLOSE) transition("enter").Play();
  }

  void OnDispose() override {
    _circleTween.Kill();
    _numberTween.Kill();
    _switching = nullptr;
  }

  void _OnStudyConfirm() override { RecordDeviceState(sender()); }

  void Redraw() override {
    _state = Read("status") == 0 ? STATE_CLOSE : STATE_OPEN;
    SetPage("power", _state == STATE_OPEN ? "on" : "off");
    const int mode = Read("mode");
    SetPage(kRatioController, kRatioPages[mode >= 0 && mode < std::ssize(kRatioPages) ? mode : 0]);
    SetText("modeText", std::string(NameOf(mode)) + "模式");
    SetText("windText", AirManager::GetWindString(Read("wind")));
    if (!_disableRatioAnim) ShowTemperature(true);
  }

  // Right after the first redraw: the board comes to rest as it is, without playing.
  void _OnStartAnim() {
    auto& motion = transition(_state == STATE_OPEN ? "close" : "enter");
    motion.Play();
    motion.Stop();
  }

  void ShowTemperature(bool animate) {
    const int temperature = Read("temperature");
    SetText("temperatureText", std::to_string(temperature));
    if (animate) PlayRing(temperature);
  }

  // The ring fills from the foot of the dial, and the number counts up with it.
  void PlayRing(int temperature) {
    const double target = std::clamp((temperature - 10) / 20.0, 0.0, 1.0);
    const double seconds = std::clamp(std::abs(_ring.fill() - target) / 0.3, 0.5, 1.0);
    if (_ring.fill() == target) return;
    _circleTween.Kill();
    _circleTween = _ring.TweenFill(target, seconds);
    _numberTween.Kill();
    _numberTween = ui::Tween::Start(10, temperature, 0.6 * seconds, Bind([this](double degrees) {
                                      SetText("temperatureText", std::to_string(std::llrint(degrees)));
                                    }));
  }

  void _PlayNumber() {
    _disableRatioAnim = false;
    _ring.SetFill(0);
    PlayRing(Read("temperature"));
  }

  void _OnClickOpen() {
    _switching = QELRootNode::o().BlockTouches();
    transition("enter").Stop();
    transition("open").Play(Bind([this] { _switching = nullptr; }));
    _circleTween.Kill();
    _ring.SetFill(0);
    _disableRatioAnim = true;
    Change("status", "1");
  }

  void _OnClickClose() {
    _switching = QELRootNode::o().BlockTouches();
    transition("close").Play(Bind([this] { _switching = nullptr; }));
    Change("status", "0");
  }

  // Nothing past the ends of the range, however long the key is held.
  void Warmer() {
    if (Read("temperature") <= MAX_TEMPRATURE - 1) Change("temperature", Read("temperature") + 1, "inc");
  }

  void Cooler() {
    if (Read("temperature") >= MIN_TEMPRATURE + 1) Change("temperature", Read("temperature") - 1, "dec");
  }

  // A remote with single keys takes each at once, a step as "inc" or "dec"; the others take the whole
  // state, throttled.
  void Change(std::string_view property, const PropValue& value, std::string_view step = {}) {
    _data->SetProperty(property, value);
    if (!IsNoStatusAir()) return sender().SetControlData(_data, StateSend::ToServer);
    step.empty() ? sender().SendToServer(property, value)
                 : sender().SendToServer(property, 1, {.method = step});
    _RefreshData();
  }

  int _state = STATE_CLOSE;
  bool _disableRatioAnim = false;  // Until the power-on transition reaches its cue.
  TouchBlock _switching;
  ui::Arc& _ring = Child<ui::Arc>("circleLoader");
  ui::Tween _circleTween;
  ui::Tween _numberTween;
};

}  // namespace

void BindAirBoard() {
  BindPanel<AirBoard>(screen::CModuleAir, {"electronics", "空调打开动效", kDataAir});
}

}  // namespace domovane
