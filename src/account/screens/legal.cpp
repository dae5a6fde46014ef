// The privacy policy, of which each edition has its own, and the terms of service.
#include "framework/config/application_config.h"
#include "framework/scene/scene_module.h"
#include "navigation/account.h"

namespace domovane {
namespace {

class ServiceTermView : public QELSuperScene {
 protected:
  void InitEvent() override { OnClick("back_btn", Screens::Pop); }
};

class PolicyView : public ServiceTermView {
  void InitData() override { SetPage("c1", CApplicationConfig::o().PACKAGE_NAME); }
};

}  // namespace

void BindLegalScreens() {
  BindScreen<PolicyView>(screen::CModulePolicy, {"replaceui", "隐私政策"});
  BindScreen<ServiceTermView>(screen::CModuleServiceTerm, {"replaceui", "服务协议"});
}

}  // namespace domovane
