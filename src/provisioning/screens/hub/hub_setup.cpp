// Putting a hub on the Wi-Fi: the instructions and the failure page of both generations, and the exchange
// with a hub of the second.

#include "base/text.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/setup_context.h"
#include "navigation/provisioning.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/hand_over.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/smart_config_view.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "others";
constexpr std::string_view kSecondGeneration = "11";
constexpr char kSerialPrefix[] = "000000000000";
constexpr double kAnswerPatience = 5;

class CenterBoxInitView3sv : public SmartConfigView {
  void InitSetupEvents() override {
    for (const char* event :
         {CDataConsts::KDataAddDeviceCenterBox, CDataConsts::KDataSetCenterBoxOrTerminalWifi}) {
      AddGlobalEventListener(event, Bind(&CenterBoxInitView3sv::_OnAddCenterBoxSccess));
    }
  }

  void InitData() override {
    DebugData::AddNetworkLog("_startSmartConfig", SetupContext::o().Data());
    _startSmartConfig();
    StartProgress(kConfiguring);
  }

  // The frame is the hardware's type and then its MAC address.
  void OnFirstFrame(const std::string& frame) override {
    if (!frame.starts_with(kSecondGeneration)) return Fail("此设备不是主控");
    _serialno = kSerialPrefix + text::ToLower(frame.substr(kSecondGeneration.size()));
    CDataQelDevice& service = CDataQelDevice::o();
    if (EnterParam<SetupType>() == SetupType::TYPE_CENTERBOX_ADD) {
      return service.RequestQRCodeBandCenterBox(CDataQelDevice::kOverWifi, _serialno,
                                                std::string(kSecondGeneration));
    }
    const LayerPtr floor = CDataMainData::o().GetLayerByID(SetupContext::o().layerId());
    if (!floor || !floor->centerBox) return Fail("当前楼层没有绑定主控");
    const CDataWifiInit& wifi = CDataWifiInit::o();
    service.SetCenterBoxOrTerminalWifi(CDataQelDevice::kCenterBox, floor->centerBox->serialno,
                                       wifi.username(), wifi.password());
  }

  void _OnAddCenterBoxSccess() {
    if (_serialno.empty()) return;  // The late answer to an earlier set-up.
    const CApplicationConfig& config = CApplicationConfig::o();
    SendHandOver(
        HandOver().WithCloud(config.WEZ_SERVER_PORT).WithIdentity(config.HUB_DEVICE_KEY, _serialno).text(),
        kAnswerPatience, GoHome);
  }

  void OpenFailurePage(const std::string& reason) override {
    Screens::Enter(screen::CModuleCenterBoxInitFailView, reason);
  }

  std::string _serialno;
};

void NameAdding(ui::Component& page, SetupType type) {
  if (type != SetupType::TYPE_CENTERBOX_ADD) return;
  for (const char* title : {"topbar_title", "infoTitle"}) page.SetText(title, "添加主控");
}

void StartConfiguring(SetupType type) {
  const bool isSecond = json::Text(SetupContext::o().Data(), "deviceType") == kSecondGeneration;
  Screens::Enter(isSecond ? screen::CModuleCenterBoxInitView3sv : screen::CModuleCenterBoxInitView3, type);
}

}  // namespace

// Each guide page is the row of the view that the system names.
void BindHubSetupScreens() {
  const GuidePage<SetupType> CenterBoxInitView1{
      kPackage, "添加主控WIFI", {{"submit", Opens(screen::CModuleCenterBoxReset)}}};
  const GuidePage<SetupType> CenterBoxResetView{
      kPackage, "重新配置", {{"submit", StartConfiguring}}, NameAdding};
  const GuidePage<std::string> CenterBoxInitFailView{
      kPackage, "添加主控失败", {{"btn_ok", GoHome}}, ShowFailure};

  BindGuidePage(screen::CModuleCenterBoxInitView1, CenterBoxInitView1);
  BindGuidePage(screen::CModuleCenterBoxReset, CenterBoxResetView);
  BindScreen<CenterBoxInitView3sv>(screen::CModuleCenterBoxInitView3sv, {kPackage, "配置中"});
  BindGuidePage(screen::CModuleCenterBoxInitFailView, CenterBoxInitFailView);
}

}  // namespace domovane
