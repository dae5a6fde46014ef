// The panel of a security detector: a fire detector, a door sensor, a siren or a body sensor. It shows what
// the detector reports and sounds or silences its alarm.

#include "base/log.h"
#include "framework/consts/net_msg_consts.h"
#include "panels/base/control_base_view.h"

namespace domovane {
namespace {

constexpr char kBattery[] = "n179";
constexpr char kBody[] = "n178";
constexpr char kTestKey[] = "n178/n190";
constexpr char kCancelKey[] = "n178/n191";
constexpr char kMotion[] = "n178/n178";  // its controller: "idle" or "triggered"
constexpr char kDoor[] = "n178/n179";    // its controller: "closed" or "open"
constexpr double kTriggeredSeconds = 1;

// The page of the body for each kind of detector.
constexpr std::pair<std::string_view, std::string_view> kKindPages[] = {
    {"fireDetection", "fire"}, {"gateMagnetic", "door"}, {"alarm", "siren"}, {"humanDetection", "motion"}};

constexpr SenderRow kDataDectorSetting{"CDataDectorSetting", "KDataDectorSetting"};

class DectorSettingView : public ControlBaseView {
  void OnInitPanel() override {
    OnClick(kTestKey, Bind([this] { sender().SendData("alarm", PropValue(std::int64_t{1})); }));
    OnClick(kCancelKey, Bind([this] { sender().SendData("alarm", PropValue(std::int64_t{0})); }));
    AddNetListener(CNetMsgConsts::onDeviceOperation, Bind(&DectorSettingView::OnOperation));
    AddNetListener(CNetMsgConsts::onDeviceStatusData, Bind(&DectorSettingView::OnStatus));
  }

  void Redraw() override {
    // A detector that says nothing of its battery is warned about it all the same.
    bool warnsBattery = _data->GetProperty("battery") != "0";
    for (const auto& [kind, page] : kKindPages) {
      if (_data->e_type != kind) continue;
      SetPage(std::string(kBody) + "/c1", page);
      if (kind == "alarm") warnsBattery = false;
    }
    SetVisible(kBattery, warnsBattery);
  }

  // After that the door's state follows the pushes alone.
  void OnLoadPanel() override { ShowDoor(_data->GetProperty("triggerStatus")); }

  void ShowDoor(std::string_view state) {
    if (state == "0" || state == "1") SetPage(std::string(kDoor) + "/c1", state == "1" ? "open" : "closed");
  }

  // Someone moved: the sensor looks triggered for a moment.
  void OnOperation(const Json& body) {
    if (json::AsText(json::Get(body, "deviceId")) != _data->_id) return;
    CLog::Debug("人体感应触发了");
    SetPage(std::string(kMotion) + "/c1", "triggered");
    AddTimer(kTriggeredSeconds, 1, Bind([this] { SetPage(std::string(kMotion) + "/c1", "idle"); }));
  }

  // A door sensor reports its state as text; anything else is no state of a door.
  void OnStatus(const Json& body) {
    const Json& devices = json::Get(body, "devices");
    if (!devices.is_array()) return;
    for (const Json& device : devices.get_array()) {
      if (json::Text(device, "_id") != _data->_id || json::Text(device, "e_type") != "gateMagnetic") continue;
      const Json& state = json::Get(json::Get(device, "props"), "triggerStatus");
      if (state.is_string()) ShowDoor(state.get_string());
    }
  }
};

}  // namespace

void BindDetectorPanel() {
  BindPanel<DectorSettingView>(screen::CModuleDectorSetting, {"ezoys", "探测器通用设置", kDataDectorSetting});
}

}  // namespace domovane
