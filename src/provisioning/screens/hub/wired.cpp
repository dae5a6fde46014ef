// Putting a hub on the home network by cable: the choice of cable or Wi-Fi, the instructions, the scan of the
// hub's code, and its registration for the floor. A cabled hub needs no credentials.

#include "adding/model/qr_code.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "home/model/setup/setup_context.h"
#include "navigation/provisioning.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/progress_view.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "others";

class CenterBoxInitOnline4View : public SetupProgressView {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAddDeviceCenterBox,
                           Bind(&CenterBoxInitOnline4View::_OnAddCenterBoxSccess));
    // The server's refusal of the hub comes as this, with its text.
    AddGlobalEventListener(CEventConsts::SmartConfigFail, Bind(&CenterBoxInitOnline4View::_OnRefused));
    OnClick("back_btn", &Screens::Pop);
  }

  void InitData() override {
    StartProgress(kConfiguring);
    // A hub that is on its cable already has its network: the instructions were all it needed.
    if (EnterParam<SetupType>() == SetupType::TYPE_CENTERBOX_RESET) return _OnAddCenterBoxSccess();
    const JsonObject& scanned = SetupContext::o().Data();
    CDataQelDevice::o().RequestQRCodeBandCenterBox(CDataQelDevice::kWired, json::Text(scanned, "serialno"),
                                                   json::Text(scanned, "deviceType"));
  }

  void _OnAddCenterBoxSccess() {
    StopProgress();
    GoHome();
  }

  void _OnRefused(const EventContext& event) {
    const std::string* refusal = event.DataIf<std::string>();
    if (!refusal || refusal->empty()) return;
    StopProgress();
    Screens::Enter(screen::CModuleCenterBoxInitFailView, *refusal);
  }
};

void ChooseCable(SetupType type) {
  if (type == SetupType::TYPE_CENTERBOX_RESET)
    return Screens::Enter(screen::CModuleCenterBoxResetOnlineView, type);
  if (type == SetupType::TYPE_CENTERBOX_ADD) Screens::Enter(screen::CModuleCenterBoxInitOnline1View, type);
}

void ChooseWifi(SetupType type) {
  Screens::Enter(screen::CModuleWifiInitView, {.type = type});
}

void AfterReset(SetupType type) {
  if (type == SetupType::TYPE_CENTERBOX_ADD)
    return Screens::Enter(screen::CModuleCenterBoxInitOnline2View, type);
  Screens::Enter(screen::CModuleCenterBoxInitOnline4View, type);
}

void ScanWiredHub() {
  Screens::Enter(screen::CModuleMyQRCode, CDataQRCode::o().Bind(&CDataQRCode::QRCenterBoxOnLine));
}

void ScanWifiHub() {
  Screens::Enter(screen::CModuleMyQRCode, CDataQRCode::o().Bind(&CDataQRCode::QRCenterBox));
}

// The reset page shares its component with the Wi-Fi hub's; a cabled hub is reset without its network.
void NameCableReset(ui::Component& page, SetupType) {
  page.SetText("infoTitle", "复位有线主控");
  page.SetText("infoHint", "复位后主控会重新连接服务器");
}

}  // namespace

void BindWiredHubScreens() {
  const GuidePage<SetupType> CenterBoxInitTypeView{
      kPackage, "选择网络连接", {{"btnOnline", ChooseCable}, {"btnWifi", ChooseWifi}}};
  const GuidePage<SetupType> CenterBoxInitOnline1View{
      kPackage,
      "添加主控有线",
      {{"submit", Opens(screen::CModuleCenterBoxInitOnline2View)},
       {"com_reset", Opens(screen::CModuleCenterBoxResetOnlineView)}}};
  const GuidePage<SetupType> CenterBoxInitOnline2View{
      kPackage, "有线接入有线", {{"submit", Opens(screen::CModuleCenterBoxInitOnline3View)}}};
  const GuidePage<SetupType> CenterBoxInitOnline3View{kPackage, "扫码中", {{"submit", ScanWiredHub}}};
  const GuidePage<SetupType> CenterBoxResetOnlineView{
      kPackage, "重新配置", {{"submit", AfterReset}}, NameCableReset};
  const GuidePage<NoParam> CenterBoxQrCodeView{kPackage, "扫码中", {{"submit", ScanWifiHub}}};

  BindGuidePage(screen::CModuleCenterBoxInitTypeView, CenterBoxInitTypeView);
  BindGuidePage(screen::CModuleCenterBoxInitOnline1View, CenterBoxInitOnline1View);
  BindGuidePage(screen::CModuleCenterBoxInitOnline2View, CenterBoxInitOnline2View);
  BindGuidePage(screen::CModuleCenterBoxInitOnline3View, CenterBoxInitOnline3View);
  BindGuidePage(screen::CModuleCenterBoxResetOnlineView, CenterBoxResetOnlineView);
  BindGuidePage(screen::CModuleCenterBoxQrCodeView, CenterBoxQrCodeView);
  BindScreen<CenterBoxInitOnline4View>(screen::CModuleCenterBoxInitOnline4View, {kPackage, "配置中"});
}

}  // namespace domovane
