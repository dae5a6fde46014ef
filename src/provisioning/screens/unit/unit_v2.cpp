// Putting a V2 unit on the Wi-Fi: the shell's smart-link tells it the network and the phone's address, the
// unit calls the phone's server and announces itself, the server registers it, the unit is told its cloud and
// identity over the same connection, and the server's push says that it has arrived there.

#include <utility>

#include "bridge/native_manager.h"
#include "bridge/wifi_manager.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/home_tree.h"
#include "home/model/setup/setup_context.h"
#include "lan/consts.h"
#include "lan/tcp_servers.h"
#include "navigation/provisioning.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/hand_over.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/progress_view.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "others";
constexpr char APPID[] = "kvd-q060101";  // What a V2 unit must announce.

// Each state's wait, in seconds, and what its end means.
struct Wait {
  std::string_view status;
  double seconds;
  std::string_view failure;
};
constexpr Wait kJoining{"正在配置设备网络......", 90, "设备配置网络失败"};
constexpr Wait kTalking{"正在和设备通讯......", 30, "设备连接失败"};
constexpr Wait kArriving{"等待设备连接到云端......", 60, "设备上线失败"};

constexpr char kLinkFailed[] = "设备连接失败";

// The unit that a reset names: the floor's hub when it is one, else the room's.
TerminalPtr UnitToReset(SetupType type) {
  const SetupContext& context = SetupContext::o();
  if (type != SetupType::TYPE_CENTERBOXV2_RESET) {
    const RoomPtr room = CDataMainData::o().GetRoomByID(context.homeGridId());
    return room ? room->terminal : nullptr;
  }
  const LayerPtr floor = CDataMainData::o().GetLayerByID(context.layerId());
  if (!floor) return nullptr;
  for (const RoomPtr& room : floor->homeGrids) {
    if (room->terminal && room->terminal->isCenterBox) return room->terminal;
  }
  return nullptr;
}

class TernimalV2InitView3 : public SetupProgressView {
  void OnSetEnterParam(const Param&) override {
    const JsonObject& data = SetupContext::o().Data();
    if (json::Has(data, "repairCode")) _repairCode = json::Text(data, "repairCode");
  }

  void InitEvent() override {
    AddNetListener(CNetMsgConsts::onTerminalRegistered, Bind(&TernimalV2InitView3::_OnRegisteredSucess));
    AddGlobalEventListener(CEventConsts::V2ReceiveMAC, Bind(&TernimalV2InitView3::_OnReceiverMAC));
    for (const char* answer : {CDataConsts::KDataAddDeviceCenterBox, CDataConsts::KDataAddDeviceTerminal})
      AddGlobalEventListener(answer, Bind(&TernimalV2InitView3::_OnAddCenterBoxSccess));
    for (const char* refusal :
         {CDataConsts::KDataAddDeviceCenterBoxFail, CDataConsts::KDataAddDeviceTerminalFail})
      AddGlobalEventListener(refusal, Bind(&TernimalV2InitView3::_OnAddCenterBoxFail));
    OnClick("back_btn", &Screens::Pop);
  }

  void InitData() override { _startSmartConfig(); }

  void OnDispose() override { StopAll(); }

  void _startSmartConfig() {
    DebugData::AddNetworkLog("_startSmartConfig", SetupContext::o().Data());
    WifiManager& wifi = WifiManager::o();
    std::string ssid = wifi.GetCurrentWifiSSID();
    // Without the location permission the phone hides the name, which the user has then typed.
    if (!WifiManager::IsReadable(ssid)) ssid = CDataWifiInit::o().username();
    NativeManager::StartElianLink(ssid, CDataWifiInit::o().password(), wifi.GetLocalInetAddress());
    V2TcpSocketServer::o().Start();
    Enter(kJoining);
  }

  void _OnReceiverMAC(const EventContext& event) {
    if (_state != &kJoining) return;
    Enter(kTalking);
    NativeManager::EndElianLink();
    const std::string* text = event.DataIf<std::string>();
    if (!text) return _OnError(kLinkFailed);
    const std::optional<Json> parsed = json::Parse(*text);
    if (!parsed || !parsed->is_object()) return _OnError(kLinkFailed);
    const DModelCenterBoxV2TCP announced = FromJson<DModelCenterBoxV2TCP>(*parsed);
    if (announced.appid != APPID) return _OnError("设备不合法");

    const SetupType type = EnterParam<SetupType>();
    if (type == SetupType::TYPE_TERMINALV2_RESET || type == SetupType::TYPE_CENTERBOXV2_RESET) {
      const TerminalPtr unit = UnitToReset(type);
      if (!unit) return _OnError("没有找到要重新配置的单元");
      const CDataWifiInit& wifi = CDataWifiInit::o();
      return CDataQelDevice::o().ReRegisterTerminal(unit->_id, wifi.username(), wifi.password());
    }
    CDataQelDevice::o().AddTerminalV2(announced.wifimac, announced.zigbeemac, _repairCode);
  }

  void _OnAddCenterBoxSccess(const EventContext& event) {
    if (_state != &kTalking) return;
    const DModelCenterboxV2* answer = event.DataIf<DModelCenterboxV2>();
    if (!answer) return _OnError(kLinkFailed);
    const std::string message = HandOver()
                                    .With("appid", std::string(APPID))
                                    .WithCloud(CApplicationConfig::o().WEZ_V2_PORT)
                                    .WithIdentity(answer->deviceKey, answer->_id)
                                    .With("isCenterBox", Json(answer->isCenterBox))
                                    .text();
    if (V2TcpSocketServer::o().SocketSend(message) <= 0) return _OnError(kLinkFailed);
    _handedOver = true;
    Enter(kArriving);
  }

  void _OnAddCenterBoxFail(const EventContext& event) {
    if (_state != &kTalking) return;
    const std::string* text = event.DataIf<std::string>();
    _OnError(text ? *text : "");
  }

  // Only a unit that has been told its identity can have arrived; once it has been, its arrival counts even
  // over the failure page of a wait that ran out.
  void _OnRegisteredSucess(const Json&) {
    if (!std::exchange(_handedOver, false)) return;
    StopAll();
    Screens::Enter(screen::CModuleTerminalV2InitSucessView);
  }

  void Enter(const Wait& wait) {
    _state = &wait;
    SetStatus(wait.status);
    SetTimeOut(wait.seconds, Bind([this, failure = std::string(wait.failure)] { _OnConfigFail(failure); }));
  }

  void _OnConfigFail(const std::string& failure) { _OnError(failure.empty() ? kLinkFailed : failure); }

  void _OnError(const std::string& error) {
    StopAll();
    Screens::Enter(screen::CModuleTerminalV2InitFailView, error);
  }

  void StopAll() {
    _state = nullptr;
    CancelTimeOut();
    NativeManager::EndElianLink();
    V2TcpSocketServer::o().SocketQuit();
  }

  std::string _repairCode;
  const Wait* _state = nullptr;  // None once it has ended.
  bool _handedOver = false;
};

void NameAdding(ui::Component& page, SetupType) {
  page.SetText("topbar_title", "添加单元");
}

}  // namespace

void BindV2UnitScreens() {
  const GuidePage<SetupType> TerminalV2InitView1{
      kPackage, "1：V2-开始添加", {{"submit", Opens(screen::CModuleTerminalV2InitView2)}}, NameAdding};
  const GuidePage<SetupType> TerminalV2InitView2{
      kPackage, "2：V2-进行配置", {{"submit", Opens(screen::CModuleTernimalV2InitView3)}}};
  const GuidePage<std::string> TerminalV2InitFailView{
      kPackage, "5：v2-添加失败", {{"btn_ok", GoHome}}, ShowFailure};
  const GuidePage<NoParam> TerminalV2InitSucessView{kPackage, "4：v2-配置成功", {{"submit", GoHome}}};

  BindGuidePage(screen::CModuleTerminalV2InitView1, TerminalV2InitView1);
  BindGuidePage(screen::CModuleTerminalV2InitView2, TerminalV2InitView2);
  BindScreen<TernimalV2InitView3>(screen::CModuleTernimalV2InitView3, {kPackage, "3：v2-网络连接"});
  BindGuidePage(screen::CModuleTerminalV2InitFailView, TerminalV2InitFailView);
  BindGuidePage(screen::CModuleTerminalV2InitSucessView, TerminalV2InitSucessView);
}

}  // namespace domovane
