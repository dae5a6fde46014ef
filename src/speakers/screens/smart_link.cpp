// Setting up the maker's speaker: the shell tells it the network, it calls the phone with its MAC address,
// and the phone tells it where its cloud is.

#include "bridge/native_manager.h"
#include "framework/consts/event_consts.h"
#include "home/model/records/device.h"
#include "lan/smart_config/smart_config.h"
#include "lan/tcp_servers.h"
#include "lan/udp.h"
#include "navigation/speakers.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/progress_view.h"
#include "speakers/model/consts.h"
#include "speakers/model/sound_box.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-soundbox";

// In seconds.
constexpr int kMacTimeOut = 65;
constexpr double kRestartInterval = 30;
constexpr int kRestarts = 2;
constexpr double kPauseBeforeAdding = 3;
constexpr double kOnlineTimeOut = 90;

void BackToChoice() {
  Screens::PopTo(screen::CModuleSoundBoxInitChoseView);
}

class SoundBoxInitView3 : public SetupProgressView {
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::TCPReceiveMAC, Bind(&SoundBoxInitView3::OnMac));
    AddGlobalEventListener(CEventConsts::SmartLinkSuccess, Bind(&SoundBoxInitView3::OnHandedOver));
    AddGlobalEventListener(CEventConsts::SmartLinkFail, Bind(&SoundBoxInitView3::OnFailed));
  }

  void InitView() override {
    OnClick("back_btn", BackToChoice);
    OnClick("submit", GoHome);
    SetEnabled("submit", false);
  }

  void InitData() override {
    _setup = EnterParam<SoundBoxSetup>();
    CDataSoundBox::o().ForgetAdded();
    StartProgress({.interval = 1, .ticks = kMacTimeOut, .step = 1, .most = 95});
    if (!_setup.ap) {
      NativeManager::StartSmartLink(CDataWifiInit::o().username(), CDataWifiInit::o().password(),
                                    SmartConfig::GetIP());
    }
    Listen();
    // Frees the server from a caller that says nothing, and tries a port again that was taken.
    AddTimer(kRestartInterval, kRestarts, Bind(&SoundBoxInitView3::Listen));
    SetTimeOut(kMacTimeOut, Bind([] { Broadcast(CEventConsts::TCPReceiveMAC); }));
    // A speaker that is put on a network again keeps its id, and may be back online before it calls the
    // phone.
    if (isReset() && CDataSoundBox::o().data()) AwaitSpeaker(CDataSoundBox::o().data()->_id);
  }

  void OnDispose() override {
    NativeManager::EndSmartLink();
    TcpSocketServer::o().SocketQuit();
  }

  void Listen() { TcpSocketServer::o().Start(); }

  bool isReset() const { return _setup.type == SetupType::TYPE_SOUNDBOX_RESET; }

  void OnMac(const EventContext& event) {
    CancelTimeOut();
    RemoveTimer(Bind(&SoundBoxInitView3::Listen));
    NativeManager::EndSmartLink();
    const std::string* mac = event.DataIf<std::string>();
    if (!mac) return Broadcast(CEventConsts::SmartLinkFail, CDataSoundBox::RESULT_CODE_1);
    UdpSender::getInstance().closeUdp();

    if (!isReset())
      return DelayCall(kPauseBeforeAdding, Bind([mac = *mac] { CDataSoundBox::o().AddSoundBox(mac); }));
    const DevicePtr speaker = CDataSoundBox::o().data();
    if (!speaker || speaker->serialno != *mac) {
      return Broadcast(CEventConsts::SmartLinkFail, CDataSoundBox::RESULT_CODE_2);
    }
    CDataSoundBox::SocketSend(speaker->serialno, speaker->deviceKey);
  }

  // The wait outlasts its time-out: a speaker that comes late is still a success.
  void OnHandedOver() {
    SetStatus("等待音箱上线......");
    SetEnabled("submit", true);
    if (suc) return;  // It was online before it called: there is nothing left to wait for.
    SetTimeOut(kOnlineTimeOut,
               Bind([this] { Screens::Enter(screen::CModuleSoundBoxInitViewFail, {.type = _setup.type}); }));
    const CDataSoundBox& service = CDataSoundBox::o();
    AwaitSpeaker(isReset() && service.data() ? service.data()->_id : service._id);
  }

  void AwaitSpeaker(std::string id) { AwaitOnline(std::move(id), Bind(&SoundBoxInitView3::OnOnline)); }

  // The time-out that runs may still be the one for its call: a speaker that is online has failed nothing.
  void OnOnline() {
    suc = true;
    CancelTimeOut();
    Screens::Enter(screen::CModuleSoundBoxInitViewSuc);
  }

  void OnFailed(const EventContext& event) {
    if (suc) return;  // Another speaker that calls the phone now does not undo this one's success.
    RemoveAllGlobalEventListener();
    TcpSocketServer::o().SocketQuit();
    SetEnabled("submit", true);
    Screens::Enter(screen::CModuleSoundBoxInitViewFail, {.ap = _setup.ap, .errorType = event.Data<int>()});
  }

  SoundBoxSetup _setup;
  bool suc = false;
};

void BySmartLink(SetupType type) {
  Screens::Enter(screen::CModuleSoundBoxInitView3, {.type = type});
}

void ByAccessPoint(SetupType type) {
  Screens::Enter(screen::CModuleSoundBoxAPInitView, {.type = type, .ap = true});
}

void TryAgain(const SoundBoxSetup& setup) {
  if (!setup.ap) return BackToChoice();
  Screens::PopTo(screen::CModuleSoundBoxAPInitView);
}

void FillFailure(ui::Component& page, const SoundBoxSetup& setup) {
  switch (setup.errorType) {
    case CDataSoundBox::RESULT_CODE_2:
      return ShowFailure(page, "配置的音箱与实际音箱不匹配");
    case CDataSoundBox::RESULT_CODE_3:
      return ShowFailure(page, CDataSoundBox::o().error);
    default:
      return ShowFailure(page, "配网失败");
  }
}

}  // namespace

// Each guide page is the row of the view that the system names.
void BindSmartLinkScreens() {
  const GuidePage<SetupType> SoundBoxInitChoseView{
      kPackage, "配网方式选择", {{"submit", BySmartLink}, {"airsubmit", ByAccessPoint}}};
  const GuidePage<SoundBoxSetup> SoundBoxInitViewFail{
      kPackage,
      "添加失败",
      {{"back_btn", BackToChoice}, {"btn_ok", GoHome}, {"tryAgain", TryAgain}},
      FillFailure};
  const GuidePage<NoParam> SoundBoxInitViewSuc{
      kPackage, "配网成功", {{"back_btn", GoHome}, {"submit", GoHome}}};

  BindGuidePage(screen::CModuleSoundBoxInitChoseView, SoundBoxInitChoseView);
  BindScreen<SoundBoxInitView3>(screen::CModuleSoundBoxInitView3, {kPackage, "网络连接"});
  BindGuidePage(screen::CModuleSoundBoxInitViewFail, SoundBoxInitViewFail);
  BindGuidePage(screen::CModuleSoundBoxInitViewSuc, SoundBoxInitViewSuc);
}

}  // namespace domovane
