// The access-point road of the maker speaker: the user takes the phone to the speaker's own network, where
// the phone broadcasts the home network, then back home, where it broadcasts its own address and waits on the
// network screen for the speaker's call.

#include <fmt/core.h>

#include <utility>

#include "account/model/connect_server.h"
#include "bridge/wifi_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/device_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/manufacturer_utils.h"
#include "lan/udp.h"
#include "navigation/speakers.h"
#include "net/net_manager.h"
#include "provisioning/model/hand_over.h"
#include "provisioning/model/wifi_init.h"
#include "speakers/model/consts.h"

namespace domovane {
namespace {

constexpr char kHint[] = "hintText";
constexpr char kCountdown[] = "countText";

// In seconds.
constexpr double kTick = 1;
constexpr int kTicks = 15;
constexpr int kCount = 10;
constexpr double kListening = 15;
constexpr double kReconnectInterval = 5;
constexpr int kReconnects = 2;

// The speaker's answer to the network holds this word.
constexpr char kAnswerMark[] = "wifikey";

std::string Quoted(const std::string& text) {
  return '"' + text + '"';
}

// What each step tells the user, by the numbers that the system gives its hints.
std::string Hint(int hint) {
  const CApplicationConfig& config = CApplicationConfig::o();
  const std::string accessPoint = Quoted(config.SOUNDBOX_AP_SSID);
  const std::string home = Quoted(CDataWifiInit::o().username());
  const bool ios = ManufacturerUtils::isIos();
  switch (hint) {
    case 0:
      return "请切换至手机WIFI设置界面\n选择制定网络" + accessPoint + ",\n 密码为" +
             Quoted(config.SOUNDBOX_AP_PASSWORD) + ",\n 连接完成后返回APP";
    case 1:
      return "确认已经连接网络 \n" + accessPoint + " \n点击\"下一步\"";
    case 2:
      return "请听到音箱提示音 \n\"请连接" + home +
             "，并继续后面流程\"后,再次切换到 设置-无线局域网 \n重新连接网络" + home;
    case 3:
      return std::string(ios ? " " : "") + "确认已连接网络 " + home + " \n 请点击\"我已连接网络\"";
    case 5:
      return "网络连接错误,\n请断开网络" + accessPoint + " \n ";
    case 11:
      return "网络连接错误,\n请连接网络" + accessPoint + " \n ";
    case 21:
      return (ios ? "请再次切换到 设置-无线局域网 \n重新连接网络"
                  : "请再次切换至手机WIFI设置界面 \n重新连接网络") +
             home;
    case 31:
      return "网络连接错误,请连接网络 " + CDataWifiInit::o().username();
    default:
      return {};
  }
}

// The step pages' numbered sequence; `step` is the system's own count of where it is.
class SoundBoxAPInit2View : public QELSuperScene {
  void InitEvent() override {
    for (const char* event : {CEventConsts::KConnectedToServer, CEventConsts::KReconnectedToServer}) {
      AddGlobalEventListener(event, Bind(&SoundBoxAPInit2View::FinalStep));
    }
    AddGlobalEventListener(CEventConsts::SmartLinkFail, Bind(&SoundBoxAPInit2View::CleanUp));
    AddGlobalEventListener(CDataDeviceConsts::DeviceInitSuccessConnector,
                           Bind(&SoundBoxAPInit2View::OnAnswer));
    // The phone is about to join a network that has no way out.
    CModuleConnectServer::o().Disconnect();
  }

  void InitView() override {
    _param = EnterParam<SoundBoxSetup>();
    OnClick("back_btn", Bind(&SoundBoxAPInit2View::OnBack));
    OnClick("submit", Bind(&SoundBoxAPInit2View::OnNext));
  }

  void InitData() override {
    SetText("submit", "下一步");
    ShowHint(0);
    CountDown();
  }

  // The phone's back key is this page's back key, so that it too brings the server back.
  void OnSceneShow(bool) override { CModuleAndroidBack::o().AddListener(Bind(&SoundBoxAPInit2View::OnBack)); }
  void OnSceneBeforeHidden(bool) override {
    CModuleAndroidBack::o().RemoveListener(Bind(&SoundBoxAPInit2View::OnBack));
  }

  // However the page goes, nothing is left broadcasting the password and the app is back on its server.
  void OnDispose() override {
    CleanUp();
    Reconnect();
  }

  void ShowHint(int hint) {
    // An iPhone keeps the page's own words for joining, since it cannot be sent to the settings.
    if (hint == 0 && ManufacturerUtils::isIos()) return;
    SetText(kHint, Hint(hint));
  }

  void CountDown() {
    _counttime = kCount;
    SetEnabled("submit", false);
    AddTimer(kTick, kTicks, Bind(&SoundBoxAPInit2View::Tick));
  }

  void Tick() {
    if (_counttime < 1) {
      SetText(kCountdown, "");
      return SetEnabled("submit", true);
    }
    SetText(kCountdown, fmt::format("{}秒后可点击下一步", _counttime--));
  }

  static std::string CurrentWifi() { return WifiManager::o().GetCurrentWifiSSID(); }

  void OnNext() {
    switch (_step) {
      case 0:
        _step = 1;
        return ShowHint(1);
      case 1:
        return SendNetwork();
      case 2:
        _step = 3;
        SetText("submit", "我已连接网络");
        return ShowHint(3);
      default:
        return ComeHome();
    }
  }

  void SendNetwork() {
    const CApplicationConfig& config = CApplicationConfig::o();
    if (CurrentWifi() != config.SOUNDBOX_AP_SSID) return ShowHint(11);
    UdpSender::getInstance().sendUdp(Credentials(1).text(), config.LAN_DEVICE_UDP_PORT);
    UDPServeKeep::startUdpServer();
    DelayCall(kListening, Bind(&SoundBoxAPInit2View::StopListening));
    _step = 2;
    ShowHint(2);
    CountDown();
  }

  // The name and the password travel as JSON text, so that a quote in them cannot end the string.
  static HandOver Credentials(int type) {
    const CDataWifiInit& wifi = CDataWifiInit::o();
    HandOver message;
    message.With("ssid", wifi.username()).With("password", wifi.password()).With("type", type);
    return message;
  }

  void OnAnswer(const EventContext& event) {
    if (event.Data<std::string>().find(kAnswerMark) == std::string::npos) return;
    ShowHint(21);
    StopListening();
  }

  void StopListening() {
    RemoveTimer(Bind(&SoundBoxAPInit2View::StopListening));
    UDPServeKeep::close();
  }

  void ComeHome() {
    if (CurrentWifi() != CDataWifiInit::o().username()) return ShowHint(31);
    UdpSender::getInstance().closeUdp();
    AddTimer(kReconnectInterval, kReconnects, Bind(&SoundBoxAPInit2View::Reconnect));
    if (CNetManager::o().isConnected()) return FinalStep();
    CModuleConnectServer::o().Connect();
  }

  void Reconnect() {
    if (!CNetManager::o().isConnected()) CModuleConnectServer::o().Connect();
  }

  void FinalStep() {
    if (_step != 3 || std::exchange(_sendFinalUdp, true)) return;
    const bool home = ManufacturerUtils::isAndroid() && CurrentWifi() == CDataWifiInit::o().username();
    _ipaddress = home ? WifiManager::o().GetLocalInetAddress() : "";
    // It goes on until the network screen hears the speaker, or the set-up fails.
    UdpSender::getInstance().sendUdp(Credentials(2).With("sender_ip", _ipaddress).text(),
                                     CApplicationConfig::o().LAN_SPEAKER_UDP_PORT);
    Screens::Enter(screen::CModuleSoundBoxInitView3, _param);
  }

  void CleanUp() {
    UdpSender::getInstance().closeUdp();
    RemoveTimer(Bind(&SoundBoxAPInit2View::Reconnect));
    for (const char* event : {CEventConsts::KConnectedToServer, CEventConsts::KReconnectedToServer}) {
      RemoveGlobalEventListener(event, Bind(&SoundBoxAPInit2View::FinalStep));
    }
    RemoveGlobalEventListener(CEventConsts::SmartLinkFail, Bind(&SoundBoxAPInit2View::CleanUp));
    StopListening();
  }

  void OnBack() {
    if (CurrentWifi() == CApplicationConfig::o().SOUNDBOX_AP_SSID) return ShowHint(5);
    CleanUp();
    Reconnect();
    Screens::Pop();
  }

  SoundBoxSetup _param;
  int _step = 0;
  int _counttime = kCount;
  bool _sendFinalUdp = false;
  std::string _ipaddress;
};

}  // namespace

void BindSpeakerAccessPointScreens() {
  BindScreen<SoundBoxAPInit2View>(screen::CModuleSoundBoxAPInit2View, {"electronics-soundbox", "热点配网一"});
}

}  // namespace domovane
