// Putting a first-generation unit on the Wi-Fi: the phone's shell runs EasyLink and reports whether the unit
// joined; the server then binds it to the room, or stores the new network of the room's bound unit.

#include "adding/model/qr_code.h"
#include "bridge/consts.h"
#include "bridge/native_manager.h"
#include "bridge/wifi_manager.h"
#include "framework/consts/data_consts.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/home_tree.h"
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
constexpr std::string_view kJoined = "4000";  // The one report of the shell that means the unit has joined.
constexpr double kTimeOut = 100;              // In seconds, from the start.

class TerminalInitView3 : public SetupProgressView {
  void OnSetEnterParam(const Param&) override {
    const JsonObject& data = SetupContext::o().Data();
    if (!json::Has(data, "serialno")) return;
    _serialno = json::Text(data, "serialno");
    _repairCode = json::Text(data, "repairCode");
    _deviceType = json::Text(data, "deviceType");
  }

  void InitEvent() override {
    // Nothing is asked until the shell has reported; a binding that a page which was left asked for would
    // end this one with its answer.
    CDataQelDevice::o().ForgetBindings();
    AddGlobalEventListener(CEventConsts::EasyLinkSuccess, Bind(&TerminalInitView3::_smartConfigSuccess));
    AddGlobalEventListener(CEventConsts::EasyLinkFail, Bind(&TerminalInitView3::_smartConfigFail));
    AddGlobalEventListener(CDataConsts::KDataAddDeviceTerminalFail, Bind(&TerminalInitView3::_OnRefused));
    for (const char* success :
         {CDataConsts::KDataAddDeviceTerminal, CDataConsts::KDataSetCenterBoxOrTerminalWifi})
      AddGlobalEventListener(success, Bind(&TerminalInitView3::_OnAddDeviceTerminalSccess));
    OnClick("back_btn", &Screens::Pop);
  }

  void InitData() override {
    _startSmartConfig();
    StartProgress(kConfiguring);
    SetTimeOut(kTimeOut, Bind([this] { _OnError(""); }));
  }

  // The shell goes on after a failure page, since a late report still counts; only leaving stops it.
  void OnDispose() override { NativeManager::EndEasylink(); }

  void _startSmartConfig() {
    std::string ssid = WifiManager::o().GetCurrentWifiSSID();
    // Without the location permission the phone hides the name, which the user has then typed.
    if (!WifiManager::IsReadable(ssid)) ssid = CDataWifiInit::o().username();
    NativeManager::StartEasyLink(ssid, CDataWifiInit::o().password());
  }

  void _smartConfigSuccess(const EventContext& event) {
    const std::string* code = event.DataIf<std::string>();
    if (!code || *code != kJoined) return;
    NativeManager::EndEasylink();
    const CDataWifiInit& wifi = CDataWifiInit::o();
    if (EnterParam<SetupType>() != SetupType::TYPE_TERMINAL_RESET)
      return CDataQelDevice::o().RequestQRCodeBandTerminal(_serialno, _repairCode, _deviceType);
    const RoomPtr room = CDataMainData::o().GetRoomByID(SetupContext::o().homeGridId());
    if (!room || !room->terminal) return _OnError("没有找到要重新配置的单元");
    CDataQelDevice::o().SetCenterBoxOrTerminalWifi(CDataQelDevice::kTerminal, room->terminal->serialno,
                                                   wifi.username(), wifi.password());
  }

  void _smartConfigFail(const EventContext& event) {
    const std::string* code = event.DataIf<std::string>();
    // The shell's code alone would tell the user nothing.
    _OnError(code && !code->empty() ? "单元没有连上网络（" + *code + "）" : "");
  }

  void _OnRefused(const EventContext& event) {
    const std::string* text = event.DataIf<std::string>();
    _OnError(text ? *text : "");
  }

  void _OnAddDeviceTerminalSccess() {
    StopProgress();
    CancelTimeOut();
    Screens::Enter(screen::CModuleTerminalInitSucessView);
  }

  void _OnError(const std::string& error) {
    StopProgress();
    CancelTimeOut();
    Screens::Enter(screen::CModuleTerminalInitFailView, error);
  }

  std::string _serialno;
  std::string _repairCode;
  std::string _deviceType;
};

void NameRoad(ui::Component& page, SetupType type) {
  page.SetText("topbar_title", type == SetupType::TYPE_TERMINAL_RESET ? "配置WI-FI" : "添加单元");
}

// The failure page is both generations' own; a second-generation road is still open beneath it.
void ShowUnitFailure(ui::Component& page, const std::string& reason) {
  ShowFailure(page, reason);
  const bool zigbee = Screens::IsOpen(screen::CModuleTerminalSVInitView3) ||
                      Screens::IsOpen(screen::CModuleTerminalSVResetView);
  page.SetPage("road", zigbee ? "zigbee" : "wifi");
}

void ScanForUnit() {
  Screens::Enter(screen::CModuleMyQRCode, CDataQRCode::o().Bind(&CDataQRCode::QRTerminal));
}

}  // namespace

void BindFirstGenerationUnitScreens() {
  const GuidePage<SetupType> TerminalInitView1{
      kPackage, "1：添加终端-V1", {{"submit", Opens(screen::CModuleTerminalInitView2)}}, NameRoad};
  const GuidePage<SetupType> TerminalInitView2{
      kPackage, "2：初始化-V1", {{"submit", Opens(screen::CModuleTerminalInitView3)}}};
  const GuidePage<std::string> TerminalInitFailView{
      kPackage, "添加终端失败", {{"btn_ok", GoHome}}, ShowUnitFailure};
  const GuidePage<NoParam> TerminalInitSucessView{kPackage, "5：配置完成-V2", {{"submit", GoHome}}};
  const GuidePage<NoParam> TerminalQrCodeView{kPackage, "扫码-V1", {{"submit", ScanForUnit}}};

  BindGuidePage(screen::CModuleTerminalInitView1, TerminalInitView1);
  BindGuidePage(screen::CModuleTerminalInitView2, TerminalInitView2);
  BindScreen<TerminalInitView3>(screen::CModuleTerminalInitView3, {kPackage, "4：配置-v1"});
  BindGuidePage(screen::CModuleTerminalInitFailView, TerminalInitFailView);
  BindGuidePage(screen::CModuleTerminalInitSucessView, TerminalInitSucessView);
  BindGuidePage(screen::CModuleTerminalQrCodeView, TerminalQrCodeView);
}

}  // namespace domovane
