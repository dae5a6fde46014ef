// The pages before and after a Wi-Fi platform device's set-up.

#include "base/text.h"
#include "home/model/services/device_manager.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/platform/platform_device.h"

namespace domovane {
namespace {

// On the failure page: the key that tries again through the device's own access point.
constexpr char kAccessPointKey[] = "n45";

constexpr std::pair<std::string_view, std::string_view> kKindOfModel[] = {{"wifi485dev", "wifi_485"},
                                                                          {"bathHeater_sorvik", "bathHeater"},
                                                                          {"wifizpdev", "w485"},
                                                                          {"wifizpdev2", "w485"}};

void ShowKind(ui::Component& page, const PlatformSetup& setup) {
  std::string kind = setup.e_type;
  for (const auto& [model, itsKind] : kKindOfModel) {
    if (kind.empty() && setup.e_model == model) kind = itsKind;
  }
  page.SetIcon("loader_type", DeviceManager::GetDeviceConfigImgByType(kind));
}

void FillFirstStep(ui::Component& page, const PlatformSetup& setup) {
  ShowKind(page, setup);
  page.SetText("topbar_title", setup.type == SetupType::TYPE_PLATFORM_DEVICE ? "开始添加" : "开始配网");
}

void ShowModel(ui::Component& page, const PlatformSetup& setup) {
  const std::string url = DeviceManager::GetSmartDeviceConfigImgByType(setup.e_model);
  if (!url.empty()) page.SetIcon("loader_type", url);
}

void FillFailure(ui::Component& page, const PlatformSetup& setup) {
  ShowModel(page, setup);
  ShowFailure(page, setup.context);
  OfferPasswordCheck(page);
  page.SetVisible(kAccessPointKey, !setup.ap && !text::Contains(setup.e_model, "hanger"));
}

void StartOver(const PlatformSetup& setup) {
  if (HasOnlyAccessPoint(setup)) {
    Screens::PopTo(screen::CModuleWifiInitView);
  } else {
    Screens::PopTo(screen::CModulePlatformDeviceChoseView);
  }
}

}  // namespace

// Each page is the row of the view that the system names.
void BindPlatformGuideScreens() {
  using Page = GuidePage<PlatformSetup>;
  const auto configure = Opens(screen::CModulePlatformDeviceInitView);
  const Page PlatformDeviceInitView1{kPlatformPackage,
                                     "开始添加",
                                     {{"submit", Opens(screen::CModulePlatformDeviceChoseView)}},
                                     FillFirstStep};
  const Page PlatformDeviceInitView2{kPlatformPackage, "进行配置", {{"submit", configure}}, ShowKind};
  const Page PlatformDeviceChoseView{
      kPlatformPackage,
      "配网方式选择",
      {{"submit", configure}, {"airsubmit", Opens(screen::CModulePlatformDeviceAPInitView)}},
      ShowPairingInstructions};
  const Page PlatformDeviceInitFailView{
      kPlatformPackage,
      "配置设备失败",
      {{"back_btn", StartOver}, {"btn_ok", StartOver}, {kAccessPointKey, SwitchToAccessPoint}},
      FillFailure};
  const Page PlatformDeviceInitViewSuc{
      kPlatformPackage, "配网成功", {{"back_btn", GoHome}, {"submit", GoHome}}, ShowModel};

  BindGuidePage(screen::CModulePlatformDeviceInitView1, PlatformDeviceInitView1);
  BindGuidePage(screen::CModulePlatformDeviceInitView2, PlatformDeviceInitView2);
  BindGuidePage(screen::CModulePlatformDeviceChoseView, PlatformDeviceChoseView);
  BindGuidePage(screen::CModulePlatformDeviceInitFailView, PlatformDeviceInitFailView);
  BindGuidePage(screen::CModulePlatformDeviceInitViewSuc, PlatformDeviceInitViewSuc);
}

}  // namespace domovane
