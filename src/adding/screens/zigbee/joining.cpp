// Zigbee devices joining the hub of their floor: one device, every device of a batch, and how it ended.
//
// The server drives the hub. These pages start the joining, show what the hub reports, and stop it.

#include <fmt/core.h>

#include "adding/pickers/pickers.h"
#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "framework/view/root_node.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/device_manager.h"
#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "navigation/home.h"

namespace domovane {
namespace {

constexpr int kJoinSeconds = 60;

std::string HubOfRoom(const std::string& roomId) {
  const CenterBoxPtr hub = roomId.empty() ? nullptr : CDataMainData::o().GetCenterBoxOfRoom(roomId);
  return hub ? hub->_id : "";
}

// A hub that cannot be named is not asked to stop.
void StopJoining(const std::string& hubId) {
  if (!hubId.empty()) CDataDev::o().StopAddZigbeeSubDevice(hubId);
}

// The join page of one device: a device that joins again, or with none the model chosen on the add page,
// whose device the hub is expected to take by itself.
class AddSmartDeviceView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { _controlLight = ParamAs<DevicePtr>(param); }

  void InitEvent() override {
    CModuleAndroidBack::o().AddListener(Bind(&AddSmartDeviceView::OnBack));
    AddGlobalEventListener(CDataConsts::KDataSmartDeviceAddFail, Bind([] { OnHubRefused(); }));
    AddNetListener(CNetMsgConsts::onControlLightRegistered, Bind(&AddSmartDeviceView::OnRegistered));
  }

  void InitView() override { OnClick("back_btn", Bind(&AddSmartDeviceView::OnBack)); }

  void InitData() override {
    AddTimer(1, kJoinSeconds, Bind(&AddSmartDeviceView::Tick));
    DrawTimeLeft();
    if (_controlLight) {
      _model = _controlLight->e_model;
      centerboxId = HubOfRoom(_controlLight->homeGrid);
      CDataDev::o().RegisterControlLight(_controlLight->_id);
    } else {
      _model = json::Text(SetupContext::o().Data(), "e_model");
      const RoomPtr room = CDataDev::o().currentRoom();
      centerboxId = room ? HubOfRoom(room->_id) : "";
    }
    const SmartDeviceConfig* row = DeviceManager::GetSmartDeviceConfig(_model);
    // The table writes the "#" of a colour as "&".
    if (row && !row->configicon.empty()) {
      Child<ui::Text>("introduce").SetMarkup(text::ReplaceAll(row->addflow, "&", "#"));
    }
  }

  void OnDispose() override { ForgetBack(); }

  void Tick() {
    ++_elapsed;
    DrawTimeLeft();
    if (_elapsed >= kJoinSeconds) OnTimeout();
  }

  void DrawTimeLeft() {
    const int left = std::max(0, kJoinSeconds - _elapsed);
    auto& countdown = Child<ui::Progress>("countdown");
    countdown.SetValue(left);
    countdown.SetText("title", fmt::format("{} 秒", left));
  }

  void OnTimeout() {
    CloseDialog();
    StopJoining(centerboxId);
    Finish(false, "没有找到设备");
  }

  // Once its outcome is shown, a later report opens no second result above it: not a registration that
  // comes after the time-out, nor another report of the same device.
  void OnRegistered(const Json& push) {
    const JsonObject* body = push.if_object();
    if (_ended || !body || body->empty()) return;
    // A device that joins again waits for its own report; another device's says nothing of it.
    const std::string joined = json::Text(json::Object(*body, "device"), "_id");
    if (_controlLight && !joined.empty() && joined != _controlLight->_id) return;
    CloseDialog();
    RemoveTimer(Bind(&AddSmartDeviceView::Tick));
    const bool added = json::Bool(*body, "isRegisterSucc");
    Finish(added, added ? "设备已加入" : "设备没有加入");
  }

  // The outcome shows here as well, for when the result page is left by its back key.
  void Finish(bool added, std::string_view heading) {
    SetText("state", heading);
    SetText("stateHint", added ? "可以在房间的设备列表中找到它" : "请按说明让设备进入配对状态，再试一次");
    _ended = true;
    ForgetBack();
    Screens::Enter(added ? screen::CModuleAddSmartDeviceSusView : screen::CModuleAddSmartDeviceFailView);
  }

  // The hub would not open. The way home waits a second, whether or not this page is still there.
  static void OnHubRefused() {
    QELRootNode& root = QELRootNode::o();
    root.DelayCall(1, Unowned([] { Screens::PopTo(screen::CModuleMainIndex); }));
  }

  void OnBack() {
    if (_ended) return Screens::Pop();
    const auto stop = Bind([this] {
      StopJoining(centerboxId);
      Screens::Pop();
    });
    const auto background = Unowned([] { Screens::Pop(); });
    _dialog = _controlLight ? StopAddDialog::PopWithMessage(stop, background,
                                                            "当前正在配置设备网络，\n是否进入后台继续配置？")
                            : StopAddDialog::PopWithMessage(stop, background);
  }

  void CloseDialog() {
    if (const auto dialog = _dialog.lock(); dialog && !dialog->closing()) dialog->Close();
  }

  void ForgetBack() { CModuleAndroidBack::o().RemoveListener(Bind(&AddSmartDeviceView::OnBack)); }

  DevicePtr _controlLight;
  std::string _model;
  std::string centerboxId;
  int _elapsed = 0;
  bool _ended = false;
  std::weak_ptr<StopAddDialog> _dialog;
};

class AddSmartDevicesItem : public ui::Component {
 public:
  void RefreshWithData(const DModelAddZigbee& device, bool first, bool last) {
    SetIcon("icon",
            DeviceManager::GetDeviceImgByType(device.e_type, json::Int(device.props, "lightCount", 0)));
    SetText("title", device.e_name);
    Set("opens", first);
    Set("closes", last);
    SetVisible("line", !last);
  }
};

// The devices that join while the hub is open. The hub's own report decides which button shows.
class AddSmartDevicesView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override {
    _room = ParamAs<RoomPtr>(param);
    const CenterBoxPtr hub = _room ? CDataMainData::o().GetCenterBoxOfRoom(_room->_id) : nullptr;
    _hubId = hub ? hub->_id : "";
  }

  void InitEvent() override {
    CModuleAndroidBack::o().AddListener(Bind(&AddSmartDevicesView::OnBack));
    AddGlobalEventListener(CDataConsts::KDataAddZigbeeStatus, Bind([this](const EventContext& event) {
                             if (const auto* status = event.DataIf<DModelAddZigbeeList>()) Show(*status);
                           }));
    AddNetListener(CNetMsgConsts::onAddZigbeeStatus,
                   Bind([this](const Json& push) { Show(FromJson<DModelAddZigbeeList>(push)); }));
  }

  void InitView() override {
    OnClick("back_btn", Bind(&AddSmartDevicesView::OnBack));
    OnClick("start", Bind(&AddSmartDevicesView::Start));
    OnClick("stop", Bind(&AddSmartDevicesView::Stop));
    _list.SetVirtual();
    _list.SetRenderer<AddSmartDevicesItem>(Bind([this](AddSmartDevicesItem& row, int index) {
      row.RefreshWithData(_joined.at(index), index == 0, index + 1 == std::ssize(_joined));
    }));
    _list.SetCount(0);
    SetPage("c1", "idle");
    ShowJoining(false);
  }

  void InitData() override {
    if (!_hubId.empty()) CDataDev::o().GetAddZigbeeStatus(_hubId);
  }

  void OnDispose() override { CModuleAndroidBack::o().RemoveListener(Bind(&AddSmartDevicesView::OnBack)); }

  void Start() {
    if (!_room || _hubId.empty()) return Tips::Show("这个楼层还没有主控");
    CDataDev::o().AddZigbeeSubDevice(_hubId, _room->_id, true);
    SetPage("c1", "joined");
    ShowJoining(true);
  }

  void Stop() {
    StopJoining(_hubId);
    SetPage("c1", "joined");
    ShowJoining(false);
  }

  void Show(const DModelAddZigbeeList& status) {
    _joined = status.subDeviceList;
    _list.SetCount(std::ssize(_joined));
    ShowJoining(status.isAddingSubDevice);
    if (status.isAddingSubDevice || !_joined.empty()) SetPage("c1", "joined");
  }

  void ShowJoining(bool joining) {
    SetVisible("start", !joining);
    SetVisible("stop", joining);
  }

  void OnBack() {
    if (Child("start").visible()) return Screens::Pop();
    StopAddDialog::PopWithMessage(Bind([this] {
                                    StopJoining(_hubId);
                                    Screens::Pop();
                                  }),
                                  Unowned([] { Screens::Pop(); }));
  }

  RoomPtr _room;
  std::string _hubId;
  std::vector<DModelAddZigbee> _joined;
  ui::List& _list = Child<ui::List>("list");
};

class AddSmartDeviceResultView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("submit", [] { Screens::PopTo(screen::CModuleMainIndex); });
  }
};

}  // namespace

void BindJoiningScreens() {
  BindScreen<AddSmartDeviceView>(screen::CModuleAddSmartDeviceView, {"electronics-smart", "1：正在连接"});
  BindScreen<AddSmartDevicesView>(screen::CModuleAddSmartDevicesView, {"electronics-smart", "批量添加"});
  BindScreen<AddSmartDeviceResultView>(screen::CModuleAddSmartDeviceSusView,
                                       {"electronics-smart", "2：添加成功"});
  BindScreen<AddSmartDeviceResultView>(screen::CModuleAddSmartDeviceFailView,
                                       {"electronics-smart", "2：添加失败"});
}

}  // namespace domovane
