// Putting a hub of the first generation on the Wi-Fi: the phone's shell does the pairing and reports whether
// the hub joined; the server is then told, and the hub needs nothing from the phone.

#include "adding/model/qr_code.h"
#include "bridge/consts.h"
#include "bridge/native_manager.h"
#include "bridge/wifi_manager.h"
#include "debug/model/debug_data.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/setup_context.h"
#include "navigation/provisioning.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/progress_view.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "others";
// The one report of the shell that means the hub has joined.
constexpr std::string_view kJoined = "4000";

class CenterBoxInitView3 : public SetupProgressView {
  void InitEvent() override {
    // Nothing is asked until the shell has reported; a binding that a page which was left asked for would
    // end this one with its answer.
    CDataQelDevice::o().ForgetBindings();
    for (const char* event :
         {CDataConsts::KDataAddDeviceCenterBox, CDataConsts::KDataSetCenterBoxOrTerminalWifi}) {
      AddGlobalEventListener(event, Bind(&CenterBoxInitView3::_OnAddCenterBoxSccess));
    }
    AddGlobalEventListener(CEventConsts::EasyLinkSuccess, Bind(&CenterBoxInitView3::_smartConfigSuccess));
    AddGlobalEventListener(CEventConsts::EasyLinkFail, Bind(&CenterBoxInitView3::_smartConfigFail));
    // The server's refusal of the hub comes as this, with its text.
    AddGlobalEventListener(CEventConsts::SmartConfigFail, Bind(&CenterBoxInitView3::_OnRefused));
    OnClick("back_btn", &Screens::Pop);
  }

  void InitData() override {
    _startSmartConfig();
    StartProgress(kConfiguring);
  }

  void OnDispose() override { NativeManager::EndEasylink(); }

  // The network that the phone is on now, or the typed one when the phone hides its name.
  void _startSmartConfig() {
    std::string ssid = WifiManager::o().GetCurrentWifiSSID();
    if (!WifiManager::IsReadable(ssid)) ssid = CDataWifiInit::o().username();
    DebugData::AddNetworkLog("StartEasyLink", JsonObject{{"ssid", ssid}});
    NativeManager::StartEasyLink(ssid, CDataWifiInit::o().password());
  }

  void _smartConfigSuccess(const EventContext& event) {
    const std::string* code = event.DataIf<std::string>();
    DebugData::AddNetworkLog("EasyLinkSuccess " + (code ? *code : std::string()), "");
    if (!code || *code != kJoined || _joined) return;
    _joined = true;
    NativeManager::EndEasylink();

    CDataQelDevice& service = CDataQelDevice::o();
    const CDataWifiInit& wifi = CDataWifiInit::o();
    if (EnterParam<SetupType>() == SetupType::TYPE_CENTERBOX_RESET) {
      const LayerPtr floor = CDataMainData::o().GetLayerByID(SetupContext::o().layerId());
      if (!floor || !floor->centerBox) return Fail("当前楼层没有绑定主控");
      return service.SetCenterBoxOrTerminalWifi(CDataQelDevice::kCenterBox, floor->centerBox->serialno,
                                                wifi.username(), wifi.password());
    }
    const JsonObject& scanned = SetupContext::o().Data();
    service.RequestQRCodeBandCenterBox(CDataQelDevice::kOverWifi, json::Text(scanned, "serialno"),
                                       json::Text(scanned, "deviceType"));
  }

  void _smartConfigFail(const EventContext& event) {
    const std::string* code = event.DataIf<std::string>();
    DebugData::AddNetworkLog("EasyLinkFail " + (code ? *code : std::string()), "");
    // The shell's code alone would tell the user nothing.
    Fail(code && !code->empty() ? "主控没有连上网络（" + *code + "）" : "");
  }

  // Without a text it is another page's smart-config that found nothing.
  void _OnRefused(const EventContext& event) {
    const std::string* refusal = event.DataIf<std::string>();
    if (refusal && !refusal->empty()) Fail(*refusal);
  }

  void _OnAddCenterBoxSccess() {
    StopProgress();
    GoHome();
  }

  // The set-up has ended: the shell need not look for the hub any longer.
  void Fail(const std::string& reason) {
    StopProgress();
    NativeManager::EndEasylink();
    Screens::Enter(screen::CModuleCenterBoxInitFailView, reason);
  }

  // The shell may report more than once; the hub is registered once.
  bool _joined = false;
};

void ScanForHub() {
  Screens::Enter(screen::CModuleMyQRCode, CDataQRCode::o().Bind(&CDataQRCode::QRCenterBox));
}

}  // namespace

void BindFirstGenerationHubScreens() {
  const GuidePage<NoParam> CenterBoxInitView2{kPackage, "扫码中", {{"submit", ScanForHub}}};

  BindScreen<CenterBoxInitView3>(screen::CModuleCenterBoxInitView3, {kPackage, "配置中"});
  BindGuidePage(screen::CModuleCenterBoxInitView2, CenterBoxInitView2);
}

}  // namespace domovane
