#include "provisioning/screens/platform/platform_device.h"

#include "base/text.h"
#include "home/model/services/device_manager.h"

namespace domovane {
namespace {

// How to bring the device into pairing.
constexpr char kInstructions[] = "n3";

}  // namespace

void ShowPairingPicture(ui::Component& page, const PlatformSetup& setup) {
  auto& loader = page.Child<ui::Loader>("loader_type");
  const std::string& model = setup.e_model;
  loader.On(ui::kLoadFailed,
            page.Bind([&loader, plain = DeviceManager::GetSmartDeviceConfigImgByType(model)] {
              if (loader.url() != plain) loader.SetUrl(plain);
            }));
  const std::string url = setup.ap ? DeviceManager::GetSmartDeviceConfigImgByTypeWithAp(model)
                                   : DeviceManager::GetSmartDeviceConfigImgByTypeWithNor(model);
  if (!url.empty()) loader.SetUrl(url);
}

void ShowPairingInstructions(ui::Component& page, const PlatformSetup& setup) {
  ShowPairingPicture(page, setup);
  const SmartDeviceConfig* row = DeviceManager::GetSmartDeviceConfig(setup.e_model);
  // The table writes the "#" of a colour as "&".
  page.Child<ui::Text>(kInstructions)
      .SetMarkup(row ? text::ReplaceAll(setup.ap ? row->apflow : row->addflow, "&", "#") : "");
}

void SwitchToAccessPoint(const PlatformSetup& setup) {
  if (Screens::PopTo(screen::CModulePlatformDeviceAPInitView)) return;
  Screens::Enter(screen::CModulePlatformDeviceAPInitView, setup);
  Screens::Remove(screen::CModulePlatformDeviceInitView);
  Screens::Remove(screen::CModulePlatformDeviceInitFailView);
}

}  // namespace domovane
