// The network screen of the maker's speakers: the phone tells the speaker the home network, the speaker
// calls the phone with its MAC address, the phone registers it and tells it where its cloud is, and the
// screen waits for it to come online. Every road runs the same machine; its rows hold how the roads differ.

#include <algorithm>
#include <cctype>

#include "bridge/consts.h"
#include "bridge/native_manager.h"
#include "framework/consts/event_consts.h"
#include "home/model/records/device.h"
#include "lan/smart_config/smart_config.h"
#include "lan/tcp_servers.h"
#include "lan/udp.h"
#include "navigation/speakers.h"
#include "provisioning/model/hand_over.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/progress_view.h"
#include "speakers/model/consts.h"
#include "speakers/model/sound_box.h"

namespace domovane {
namespace {

// How the home network reaches the speaker.
enum class Carrier {
  SmartLink,  // the shell's smart-link
  SoundWave,  // the shell plays the network as a sound, over and over
  Bluetooth,  // the shell writes it to the chosen speaker once
  Udp,        // the access-point screens before this one told it, and broadcast the phone's address
};

constexpr double kReplayPause = 1;  // Between two plays of the sound wave.
constexpr std::size_t kLongestMac = 64;

// A speaker's report is its MAC address, taken whole as it came: a line's end after it belongs to it, and
// goes to the server with it. Anything else (bytes that are no text, other characters) would be registered as
// a serial number that no speaker answers to.
bool IsMacText(const std::string& text) {
  const auto isMacCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-';
  };
  const std::string_view mac = std::string_view(text).substr(0, text.find_last_not_of("\r\n") + 1);
  return !mac.empty() && text.size() <= kLongestMac && std::ranges::all_of(mac, isMacCharacter);
}

class SpeakerNetworkView : public SetupProgressView {
 public:
  struct Road {
    SoundBoxService& (*service)();
    SetupType reset;  // The type that puts a speaker on a network again.
    Carrier channel;
    Pace pace;
    double macTimeOut;
    bool restarts;  // The phone's server starts again, twice, while no speaker has called.
    double pause;   // Between the MAC and the add.
    double onlineTimeOut;
    const ScreenId<SoundBoxSetup>* fail;
    const ScreenId<NoParam>* success;
    void (*back)();
  };

  static constexpr Pace kCounting{.interval = 1, .ticks = 65, .step = 1, .most = 95};
  static constexpr Pace kConfiguringPace = kConfiguring;

  // The roads of a screen, by what it is entered with.
  using Choose = const Road& (*)(const SoundBoxSetup&);

  explicit SpeakerNetworkView(Choose choose) : _choose(choose) {}

 private:
  static constexpr double kRestartInterval = 30;
  static constexpr int kRestarts = 2;

  void OnSetEnterParam(const Param& param) override {
    _setup = ParamAs<SoundBoxSetup>(param);
    _road = &_choose(_setup);
  }

  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::TCPReceiveMAC, Bind(&SpeakerNetworkView::OnMac));
    AddGlobalEventListener(CEventConsts::SmartLinkSuccess, Bind(&SpeakerNetworkView::OnHandedOver));
    AddGlobalEventListener(CEventConsts::SmartLinkFail, Bind(&SpeakerNetworkView::OnFailed));
    if (_road->channel == Carrier::SoundWave) {
      AddGlobalEventListener(CEventConsts::KDataOnVoiceRecoderEnd, Bind(&SpeakerNetworkView::OnPlayed));
    }
  }

  void InitView() override {
    OnClick("back_btn", _road->back);
    OnClick("submit", GoHome);
    SetEnabled("submit", false);
  }

  void InitData() override {
    // A push about the speaker of an earlier set-up must not end this one.
    service().ForgetAdded();
    StartProgress(_road->pace);
    Tell();
    Listen();
    // Frees the server from a caller that says nothing, and tries a port again that was taken.
    if (_road->restarts) AddTimer(kRestartInterval, kRestarts, Bind(&SpeakerNetworkView::Listen));
    SetTimeOut(_road->macTimeOut, Bind(&SpeakerNetworkView::GiveUpCall));
    // A speaker that is put on a network again keeps its id, and may be back online before it calls the
    // phone.
    if (isReset() && service().data()) AwaitSpeaker(service().data()->_id);
  }

  void OnDispose() override {
    StopTelling();
    TcpSocketServer::o().SocketQuit();
  }

  SoundBoxService& service() const { return _road->service(); }
  bool isReset() const { return _setup.type == _road->reset; }
  void Listen() { TcpSocketServer::o().Start(); }

  void Tell() {
    const CDataWifiInit& wifi = CDataWifiInit::o();
    switch (_road->channel) {
      case Carrier::SmartLink:
        return NativeManager::StartSmartLink(wifi.username(), wifi.password(), SmartConfig::GetIP());
      case Carrier::SoundWave:
        // Unescaped, as the speaker reads it: a "#" in the name or the password goes as it is.
        _wifiInfo = wifi.username() + "#" + wifi.password() + "#" + SmartConfig::GetIP();
        _isSendVoice = true;
        return NativeManager::StartVoiceRecoder(_wifiInfo);
      case Carrier::Bluetooth:
        return NativeManager::SendContentByBluetooth(_setup.address,
                                                     HandOver()
                                                         .With("ssid", wifi.username())
                                                         .With("password", wifi.password())
                                                         .With("sender_ip", SmartConfig::GetIP())
                                                         .With("security", std::string("wpa2"))
                                                         .text());
      case Carrier::Udp:
        return;
    }
  }

  void OnPlayed() {
    if (_isSendVoice) DelayCall(kReplayPause, Bind(&SpeakerNetworkView::Replay));
  }

  void Replay() {
    if (_isSendVoice) NativeManager::StartVoiceRecoder(_wifiInfo);
  }

  // Stops whatever still tells the speaker the network.
  void StopTelling() {
    RemoveTimer(Bind(&SpeakerNetworkView::Listen));
    if (_road->channel == Carrier::SmartLink) NativeManager::EndSmartLink();
    StopSoundWave();
  }

  // A sound wave is heard all round, so it stops as soon as its speaker is found; smart-link goes on until
  // a speaker calls, which one put on a network again may do after it is back online.
  void StopSoundWave() {
    if (!std::exchange(_isSendVoice, false)) return;
    RemoveTimer(Bind(&SpeakerNetworkView::Replay));
    NativeManager::StopVoiceRecoder();
  }

  void GiveUpCall() {
    StopTelling();
    TcpSocketServer::o().SocketQuit();
    Broadcast(CEventConsts::TCPReceiveMAC);
  }

  void OnMac(const EventContext& event) {
    CancelTimeOut();
    StopTelling();
    const std::string* mac = event.DataIf<std::string>();
    if (!mac || !IsMacText(*mac))
      return Broadcast(CEventConsts::SmartLinkFail, SoundBoxService::RESULT_CODE_1);
    UdpSender::getInstance().closeUdp();

    if (!isReset()) {
      auto add = [road = _road, mac = *mac] { road->service().AddSoundBox(mac); };
      return _road->pause > 0 ? DelayCall(_road->pause, Bind(add)) : add();
    }
    const DevicePtr speaker = service().data();
    if (!speaker || speaker->serialno != *mac) {
      return Broadcast(CEventConsts::SmartLinkFail, SoundBoxService::RESULT_CODE_2);
    }
    SoundBoxService::SocketSend(speaker->serialno, speaker->deviceKey);
  }

  // The wait outlasts its time-out: a speaker that comes late is still a success.
  void OnHandedOver() {
    SetStatus("等待音箱上线......");
    SetEnabled("submit", true);
    if (_suc) return;  // It was online before it called: there is nothing left to wait for.
    SetTimeOut(_road->onlineTimeOut, Bind([this] {
                 StopSoundWave();
                 Screens::Enter(*_road->fail, {.type = _setup.type});
               }));
    AwaitSpeaker(isReset() && service().data() ? service().data()->_id : service()._id);
  }

  void AwaitSpeaker(std::string id) { AwaitOnline(std::move(id), Bind(&SpeakerNetworkView::OnOnline)); }

  // The time-out that runs may still be the one for its call: a speaker that is online has failed nothing.
  void OnOnline() {
    _suc = true;
    CancelTimeOut();
    StopSoundWave();
    Screens::Enter(*_road->success);
  }

  void OnFailed(const EventContext& event) {
    if (_suc) return;  // Another speaker that calls the phone now does not undo this one's success.
    RemoveAllGlobalEventListener();
    StopAwaiting();
    StopTelling();
    TcpSocketServer::o().SocketQuit();
    SetEnabled("submit", true);
    Screens::Enter(*_road->fail, {.ap = _setup.ap, .errorType = event.Data<int>()});
  }

  const Choose _choose;
  const Road* _road = nullptr;
  SoundBoxSetup _setup;
  std::string _wifiInfo;
  bool _isSendVoice = false;
  bool _suc = false;
};

using Road = SpeakerNetworkView::Road;

SoundBoxService& MakerSpeaker() {
  return CDataSoundBox::o();
}

SoundBoxService& VeskSpeaker() {
  return CDataSoundBoxVesk::o();
}

// The instruction page leads here with no choice behind it: then back is one screen.
void BackToChoice() {
  if (!Screens::PopTo(screen::CModuleSoundBoxInitChoseView)) Screens::Pop();
}

// Each row is named after the view that the system gives that road.
constexpr Road SoundBoxInitView3{.service = MakerSpeaker,
                                 .reset = SetupType::TYPE_SOUNDBOX_RESET,
                                 .channel = Carrier::SmartLink,
                                 .pace = SpeakerNetworkView::kCounting,
                                 .macTimeOut = 65,
                                 .restarts = true,
                                 .pause = 3,
                                 .onlineTimeOut = 90,
                                 .fail = &screen::CModuleSoundBoxInitViewFail,
                                 .success = &screen::CModuleSoundBoxInitViewSuc,
                                 .back = BackToChoice};
// The same screen on the access-point road, which has told the speaker the network already.
constexpr Road Carried(Road road, Carrier channel) {
  road.channel = channel;
  return road;
}
constexpr Road SoundBoxInitView3ByAccessPoint = Carried(SoundBoxInitView3, Carrier::Udp);
constexpr Road SoundBoxVeskInitView3{.service = VeskSpeaker,
                                     .reset = SetupType::TYPE_VESK_RESET,
                                     .channel = Carrier::SoundWave,
                                     .pace = SpeakerNetworkView::kCounting,
                                     .macTimeOut = 65,
                                     .restarts = true,
                                     .pause = 3,
                                     .onlineTimeOut = 90,
                                     .fail = &screen::CModuleSoundBoxVeskInitViewFail,
                                     .success = &screen::CModuleSoundBoxVeskInitViewSuc,
                                     .back = &Screens::Pop};
constexpr Road SoundBoxInitView31{.service = MakerSpeaker,
                                  .reset = SetupType::TYPE_SOUNDBOX_RESET,
                                  .channel = Carrier::Bluetooth,
                                  .pace = SpeakerNetworkView::kConfiguringPace,
                                  .macTimeOut = 120,
                                  .restarts = false,
                                  .pause = 0,
                                  .onlineTimeOut = 60,
                                  .fail = &screen::CModuleSoundBoxInitViewFail,
                                  .success = &screen::CModuleSoundBoxInitViewSuc,
                                  .back = &Screens::Pop};

const Road& ByParam(const SoundBoxSetup& setup) {
  return setup.ap ? SoundBoxInitView3ByAccessPoint : SoundBoxInitView3;
}

template <const Road& road>
const Road& Always(const SoundBoxSetup&) {
  return road;
}

template <SpeakerNetworkView::Choose choose>
std::shared_ptr<QELScene> MakeNetworkView(const std::string& url) {
  return ui::CreateFromUrl<SpeakerNetworkView>(url, choose);
}

}  // namespace

void BindSpeakerNetworkScreens() {
  BindScreen(screen::CModuleSoundBoxInitView3, {"electronics-soundbox", "网络连接"},
             MakeNetworkView<ByParam>);
  BindScreen(screen::CModuleSoundBoxVeskInitView3, {"electronics-soundboxvesk", "网络连接"},
             MakeNetworkView<Always<SoundBoxVeskInitView3>>);
  BindScreen(screen::CModuleSoundBoxInitView31, {"electronics-soundbox", "网络连接"},
             MakeNetworkView<Always<SoundBoxInitView31>>);
}

}  // namespace domovane
