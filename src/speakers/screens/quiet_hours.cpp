// A maker speaker's do-not-disturb period, or its single-wake switch: one page, two kinds. The period is
// sent only on confirm, and the page closes once the server takes it; the switch is sent at each tap. Either
// way the page draws from the cached record, which the speaker's status pushes keep current.
#include <utility>

#include "base/json.h"
#include "framework/config/application_config.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/wheel.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/device.h"
#include "navigation/speakers.h"
#include "speakers/model/consts.h"
#include "speakers/model/sound_box.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-soundbox";
// The frame that holds the four wheels, scaled as a whole, and the page's switch.
constexpr char kWheels[] = "wheels";
constexpr char kSwitch[] = "selBtn";

constexpr int kHour = 3600;
constexpr int kMinute = 60;
constexpr int kDay = 24 * kHour;
constexpr int kNone = -1;  // Both times, when there is no quiet period.
// Where the wheels stand once the period is switched on: from midnight to six.
constexpr int kFreshEnd = 6 * kHour;

// The wheels grow and shrink with the stage's height, to two decimals.
double WheelScale() {
  return (CApplicationConfig::o().STAGE_HEIGHT * 100 / CApplicationConfig::DESIGN_HEIGHT) / 100.0;
}

// A time that the speaker keeps, or -1; anything else is no time of day.
std::optional<int> TimeOfDay(const DModelMainDeviceInfo& speaker, std::string_view name) {
  const auto found = speaker.props->find(name);
  if (found == speaker.props->end()) return std::nullopt;
  const std::optional<int> seconds = json::AsInt(found->value());
  if (!seconds || *seconds < kNone || *seconds >= kDay) return std::nullopt;
  return seconds;
}

class SoundBoxFuckoffView : public QELSuperScene {
  using Param = SoundBoxSettingParam;

  void OnSetEnterParam(const domovane::Param& param) override {
    const auto setting = ParamAs<Param>(param);
    type = setting.boxSettingType;
    _data = setting.data ? CDataMainData::o().GetDeviceByID(setting.data->_id) : nullptr;
  }

  void InitEvent() override {
    AddNetListener(CNetMsgConsts::onDeviceStatusData, Bind(&SoundBoxFuckoffView::OnDeviceData));
    AddGlobalEventListener(CDataConsts::KDataSoundBoxSlience, Bind(&SoundBoxFuckoffView::OnAccepted));
    AddGlobalEventListener(CDataConsts::KDataSoundBoxSettingRefused, Bind([this] { _sending = false; }));
  }

  void InitView() override {
    Child(kWheels).SetScale(WheelScale());
    for (Wheel* hours : {&_startHour, &_endHour}) hours->SetRange(0, 23, "{}时");
    for (Wheel* minutes : {&_startMin, &_endMin}) minutes->SetRange(0, 59, "{}分");
    OnClick("back_btn", Screens::Pop);
    OnClick(kSwitch, Bind(&SoundBoxFuckoffView::OnSwitch));
    OnClick("confirmButton", Bind(&SoundBoxFuckoffView::Confirm));
  }

  void InitData() override {
    CDataSoundBox::ForgetSettings();
    dataRefresh();
  }

  bool singleWake() const { return type == Param::kSingleWake; }

  // Only this speaker's news redraws: another's would throw away the period being chosen.
  void OnDeviceData(const Json& push) {
    if (!_data) return;
    const Json& devices = json::Get(push, "devices");
    if (!devices.is_array()) return;
    const bool names = std::ranges::any_of(
        devices.as_array(), [&](const Json& device) { return json::Text(device, "_id") == _data->_id; });
    if (!names) return;
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id)) _data = cached;
    dataRefresh();
  }

  void dataRefresh() {
    SetVisible("confirmButton", !singleWake());
    if (singleWake()) {
      SetPage("c1", "singleWake");
      SetText("topbar_title", "独醒功能");
      return ShowSwitch(_data && _data->GetPropertyBool("useBind"));
    }
    SetText("topbar_title", "免打扰");
    const std::optional<int> start = _data ? TimeOfDay(*_data, "silenceStart") : std::nullopt;
    const std::optional<int> end = _data ? TimeOfDay(*_data, "silenceEnd") : std::nullopt;
    // A period that is missing, half there or out of the day counts as none.
    if (!start || !end || (*start == kNone && *end == kNone)) {
      SetPage("c1", "off");
      return ShowSwitch(false);
    }
    startTMins = *start;
    endTMins = *end;
    selectChose();
    SetPage("c1", "on");
    ShowSwitch(true);
  }

  void ShowSwitch(bool on) {
    switchoff = on ? 1 : 0;
    SetSelected(kSwitch, on);
  }

  // A time of -1 shows as midnight.
  void selectChose() {
    ShowTime(_startHour, _startMin, std::max(startTMins, 0));
    ShowTime(_endHour, _endMin, std::max(endTMins, 0));
  }

  static void ShowTime(Wheel& hours, Wheel& minutes, int seconds) {
    hours.SetValue(seconds / kHour);
    minutes.SetValue(seconds / kMinute - seconds / kHour * kMinute);
  }

  static int SecondsOf(const Wheel& hours, const Wheel& minutes) {
    return hours.value() * kHour + minutes.value() * kMinute;
  }

  void OnSwitch() {
    if (singleWake()) {
      // The switch follows the speaker's next report, not the tap.
      if (_data && Sending()) CDataSoundBox::RequestUserBinder(_data->_id, switchoff == 0);
      return;
    }
    const bool on = switchoff == 0;
    SetPage("c1", on ? "on" : "off");
    ShowSwitch(on);
    if (!on) return;
    ShowTime(_startHour, _startMin, 0);
    ShowTime(_endHour, _endMin, kFreshEnd);
  }

  void Confirm() {
    submitBtn = 1;
    const bool on = switchoff == 1;
    const int silenceStart = on ? SecondsOf(_startHour, _startMin) : kNone;
    const int silenceEnd = on ? SecondsOf(_endHour, _endMin) : kNone;
    if (_data && Sending()) CDataSoundBox::RequestSlience(_data->_id, silenceStart, silenceEnd);
  }

  // One change at a time: a second tap while the first is on its way, once the busy indicator has given up
  // on a slow server, would send it again. Every request is answered, at the latest by its time-out.
  bool Sending() { return !std::exchange(_sending, true); }

  // The answer to a single-wake change leaves the page as it is.
  void OnAccepted() {
    _sending = false;
    if (submitBtn == 1) Screens::Pop();
  }

  int type = Param::kQuietHours;
  DevicePtr _data;
  int startTMins = 0;
  int endTMins = 0;
  int switchoff = 0;
  int submitBtn = 0;
  bool _sending = false;  // A change is on its way to the server.
  Wheel& _startHour = Child<Wheel>("wheels/startHour");
  Wheel& _startMin = Child<Wheel>("wheels/startMin");
  Wheel& _endHour = Child<Wheel>("wheels/endHour");
  Wheel& _endMin = Child<Wheel>("wheels/endMin");
};

}  // namespace

void BindQuietHoursScreen() {
  BindScreen<SoundBoxFuckoffView>(screen::CModuleSoundBoxFuckoff, {kPackage, "免打扰"});
}

}  // namespace domovane
