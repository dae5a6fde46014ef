// The access-point road of a Wi-Fi platform device: the phone joins a network that the device has opened,
// tells it the home network there, and returns.

#include <fmt/core.h>

#include <utility>

#include "account/model/connect_server.h"
#include "bridge/native_manager.h"
#include "bridge/wifi_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/device_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/manufacturer_utils.h"
#include "home/model/records/device.h"
#include "lan/udp.h"
#include "net/net_manager.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/hand_over.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/platform/platform_device.h"

namespace domovane {
namespace {

// What the step asks of the user.
constexpr char kHint[] = "n3";

// In seconds.
constexpr double kRefreshInterval = 1;
constexpr double kAnswerPatience = 10;
constexpr double kReconnectInterval = 5;
constexpr int kReconnects = 2;

// Explains the device's access point. The device must be given its identity there, where the server is out of
// reach, so a new one has it reserved now.
class PlatformDeviceAPInitView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAddPlatformDevicePrev,
                           Bind(&PlatformDeviceAPInitView::OnReserved));
    AddGlobalEventListener(CDataConsts::KDataAddPlatformDevicePrevErr,
                           Bind(&PlatformDeviceAPInitView::OnRefused));
  }

  void InitView() override {
    _param = EnterParam<PlatformSetup>();
    _param.ap = true;
    ShowPairingInstructions(*this, _param);
    OnClick("back_btn", &Screens::Pop);
    OnClick("submit", Bind(&PlatformDeviceAPInitView::OnNext));
  }

  void InitData() override {
    if (_param.type == SetupType::TYPE_PLATFORM_DEVICE) return Reserve();
    if (_param.data) _info = {._id = _param.data->_id, .deviceKey = _param.data->deviceKey};
  }

  void Reserve() {
    SetEnabled("submit", false);
    CDataQelDevice::o().AddPlatformDevicePrev();
  }

  void OnReserved(const EventContext& event) {
    _info = event.Data<DModelPlatformDevicePrevInfo>();
    SetEnabled("submit", true);
    if (std::exchange(_nextIsWaiting, false)) OnNext();
  }

  void OnRefused(const EventContext& event) {
    Tips::Show(event.Data<std::string>());
    SetEnabled("submit", true);
    _nextIsWaiting = false;
  }

  // A new device may not go on without an identity: the device could not be told it later.
  void OnNext() {
    if (!_info && _param.type == SetupType::TYPE_PLATFORM_DEVICE) {
      _nextIsWaiting = true;
      return Reserve();
    }
    if (_info) {
      _param.deviceId = _info->_id;
      _param.deviceKey = _info->deviceKey;
    }
    Screens::Enter(screen::CModulePlatformDeviceAPInit2View, _param);
  }

  PlatformSetup _param;
  std::optional<DModelPlatformDevicePrevInfo> _info;
  bool _nextIsWaiting = false;
};

// Where the phone is, as far as it can tell.
struct PhoneNetwork {
  std::string ssid = WifiManager::o().GetCurrentWifiSSID();
  bool isConnected = NativeManager::isWifiConnected();
  bool isDevices = ssid == CApplicationConfig::o().DEVICE_AP_SSID;
  bool isUnreadable = isConnected && !WifiManager::IsReadable(ssid);
};

class PlatformDeviceAPInit2View : public QELSuperScene {
  enum class Step { Join, Send, Return };
  static constexpr const char* kStepPages[] = {"join", "send", "return"};  // Those of "step", by Step.

  void InitEvent() override {
    for (const char* event : {CEventConsts::KConnectedToServer, CEventConsts::KReconnectedToServer}) {
      AddGlobalEventListener(event, Bind(&PlatformDeviceAPInit2View::_connectSend));
    }
    AddGlobalEventListener(CDataDeviceConsts::DeviceInitSuccessConnector,
                           Bind(&PlatformDeviceAPInit2View::_StepInitUdpCallBack));
  }

  void InitView() override {
    _param = EnterParam<PlatformSetup>();
    OnClick("back_btn", &Screens::Pop);
    OnClick("submit", Bind(&PlatformDeviceAPInit2View::_nextClick));
    OnClick("nextstep", Bind(&PlatformDeviceAPInit2View::_forceNextClick));
  }

  void InitData() override {
    CModuleConnectServer::o().Disconnect();
    _RefreshData();
  }

  void OnSceneShow(bool) override {
    AddGlobalEventListener(CEventConsts::KActivate, Bind(&PlatformDeviceAPInit2View::_RefreshData));
    AddTimerForever(kRefreshInterval, Bind(&PlatformDeviceAPInit2View::_RefreshData));
  }

  void OnSceneBeforeHidden(bool) override {
    RemoveGlobalEventListener(CEventConsts::KActivate, Bind(&PlatformDeviceAPInit2View::_RefreshData));
    RemoveTimer(Bind(&PlatformDeviceAPInit2View::_RefreshData));
  }

  // However the page is left, the password must stop going out and the server must come back.
  void OnDispose() override {
    StopTalking();
    if (!_sendFinalUdp) _autoReconnect();
  }

  void GoTo(Step step) {
    _step = step;
    SetText("error", "");
    _RefreshData();
  }

  void _RefreshData() {
    const PhoneNetwork network;
    const bool needsSettings =
        ManufacturerUtils::isAndroid() && _step != Step::Send && !IsWhereWanted(network);
    SetPage("step", kStepPages[static_cast<int>(_step)]);
    Child<ui::Text>(kHint).SetMarkup(Hint());
    SetText("submit", needsSettings ? "去设置" : "下一步");
    SetEnabled("submit", _step != Step::Send);
    SetVisible("nextstep", needsSettings && network.isUnreadable);
  }

  std::string Hint() const {
    const CApplicationConfig& config = CApplicationConfig::o();
    const std::string accessPoint = ui::EscapeMarkup(config.DEVICE_AP_SSID);
    if (_step == Step::Send) return "正在配置Wi-Fi,请稍等......";
    if (_step == Step::Return) {
      return fmt::format("请断开\"{}\"再次切换至手机Wi-Fi设置界面 \n重新连接网络\"{}\"", accessPoint,
                         ui::EscapeMarkup(CDataWifiInit::o().username()));
    }
    return fmt::format(
        "请切换至手机Wi-Fi设置界面\n选择指定网络\"[color=#FF0000]{}[/color]\",\n"
        " 密码为\"[color=#FF0000]{}[/color]\",\n 连接完成后返回APP",
        accessPoint, ui::EscapeMarkup(config.DEVICE_AP_PASSWORD));
  }

  // An iPhone never tells the name, so on its way back any network will do.
  bool IsWhereWanted(const PhoneNetwork& network) const {
    if (!ManufacturerUtils::isMobile()) return true;
    if (_step == Step::Join) return network.isDevices;
    return network.isConnected && !network.isDevices &&
           !(ManufacturerUtils::isAndroid() && network.isUnreadable);
  }

  void _nextClick() {
    const PhoneNetwork network;
    if (IsWhereWanted(network)) return _forceNextClick();
    if (ManufacturerUtils::isAndroid()) return NativeManager::JumpToWifiSetting();
    if (network.isUnreadable) {
      QuestionDialog::PopWithMessage(
          "因为未开启权限，无法自动判断您是否连接上指定Wi-Fi，请在确认连接正确后，点击确定进入下一步。",
          Bind(&PlatformDeviceAPInit2View::_forceNextClick));
      return;
    }
    const bool joining = _step == Step::Join;
    SetText("error", fmt::format("未连接到网络\"{}\"", joining ? CApplicationConfig::o().DEVICE_AP_SSID
                                                               : CDataWifiInit::o().username()));
  }

  void _forceNextClick() {
    if (_step == Step::Join) return startAp();
    if (_step == Step::Return) Reconnect();
  }

  void startAp() {
    GoTo(Step::Send);
    const CApplicationConfig& config = CApplicationConfig::o();
    const std::string message = HandOver()
                                    .With("ssid", CDataWifiInit::o().username())
                                    .With("password", CDataWifiInit::o().password())
                                    .With("deviceid", _param.deviceId)
                                    .With("devicekey", _param.deviceKey)
                                    .WithCloud(config.WEZ_PLATFORM_PORT)
                                    .text();
    UDPServeKeep::startUdpServer();
    UdpSender::getInstance().sendUdp(message, config.LAN_DEVICE_UDP_PORT);
    DelayCall(kAnswerPatience, Bind(&PlatformDeviceAPInit2View::_OncloseUdpServer));
  }

  // The phone also hears its own broadcast, which names no type, and other devices.
  void _StepInitUdpCallBack(const EventContext& event) {
    const Json said = json::Parse(event.Data<std::string>()).value_or(Json());
    const auto info = FromJson<DModelPlatformTypeInfo>(said);
    if (json::Has(said, "devicetype") && info.deviceid == _param.deviceId) FinishSending(info.devicetype);
  }

  // A device may have left for the home network without answering.
  void _OncloseUdpServer() { FinishSending(DModelPlatformTypeInfo::kAnyType); }

  void FinishSending(const std::string& deviceType) {
    RemoveTimer(Bind(&PlatformDeviceAPInit2View::_OncloseUdpServer));
    StopTalking();
    _param.deviceType = deviceType;
    GoTo(Step::Return);
  }

  static void StopTalking() {
    UdpSender::getInstance().closeUdp();
    UDPServeKeep::close();
  }

  void Reconnect() {
    AddTimer(kReconnectInterval, kReconnects, Bind(&PlatformDeviceAPInit2View::_autoReconnect));
    if (CNetManager::o().isConnected()) return _connectSend();
    CModuleConnectServer::o().Connect();
  }

  void _autoReconnect() {
    if (!CNetManager::o().isConnected()) CModuleConnectServer::o().Connect();
  }

  void _connectSend() {
    if (_step != Step::Return || std::exchange(_sendFinalUdp, true)) return;
    Screens::Enter(screen::CModulePlatformDeviceInitView, _param);
  }

  PlatformSetup _param;
  Step _step = Step::Join;
  bool _sendFinalUdp = false;  // The configuring page has been entered.
};

}  // namespace

void BindPlatformAccessPointScreens() {
  BindScreen<PlatformDeviceAPInitView>(screen::CModulePlatformDeviceAPInitView,
                                       {kPlatformPackage, "进行配置热点"});
  BindScreen<PlatformDeviceAPInit2View>(screen::CModulePlatformDeviceAPInit2View,
                                        {kPlatformPackage, "热点配网一"});
}

}  // namespace domovane
