// The help for a hub or a control unit that is offline, whose next step puts it on the Wi-Fi again. The
// caller has left the floor, the room and the hub's kind for that road.

#include "framework/scene/scene_module.h"
#include "navigation/provisioning.h"
#include "provisioning/model/wifi_init.h"

namespace domovane {
namespace {

class OfflineHelpView : public QELSuperScene {
  void InitView() override {
    type = EnterParam<SetupType>();
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&OfflineHelpView::_OnNext));
  }

  // A Wi-Fi device's own help leads nowhere from here.
  void _OnNext() {
    if (type == SetupType::TYPE_EZODEVICE_RESET) return;
    Screens::Enter(screen::CModuleWifiInitView, {.type = type});
  }

  SetupType type = SetupType::None;
};

}  // namespace

void BindOfflineHelpScreen() {
  // Leaving the help lets go of the network that the road after it was given.
  BindScreen<OfflineHelpView>(
      screen::CModuleOfflineHelpView,
      {.package = "common", .component = "设备不在线", .data = ModuleOf<CDataWifiInit>});
}

}  // namespace domovane
