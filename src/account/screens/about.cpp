// The system page, with the app's version and whether a newer one is out, and the two pages about the app.
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/manufacturer_utils.h"
#include "navigation/account.h"
#include "navigation/update.h"
#include "net/http_manager.h"
#include "update/data_version.h"

namespace domovane {
namespace {

constexpr char kUpdate[] = "updateSystem";
constexpr char kDot[] = "updateSystem/greenPoint";
constexpr char kLatest[] = "updateSystem/newVersionText";

class SiderbarAboutSystemView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick(kUpdate,
            [] { Screens::Enter(screen::CModuleDeviceUpdate, {.type = "app", .devicetype = "app"}); });
    OnClick("aboutApp", [] { Screens::Enter(screen::CModuleAboutApp); });
    OnClick("aboutUs", [] { Screens::Enter(screen::CModuleAboutUs); });
    // The about entry takes the update entry's place.
    SetVisible(kUpdate, !CApplicationConfig::o().IS_APPSTORE_REWVIEW);
    SetText("versionText", "V" + CApplicationConfig::o().APP_VERSION);
    ShowVersion();
  }

  void OnSceneShow(bool pushed) override {
    if (!pushed) return;
    const CApplicationConfig& config = CApplicationConfig::o();
    const std::string platform = (ManufacturerUtils::isAndroid() ? "Android_" : "iOS_") + config.PACKAGE_NAME;
    CHttpManager::o().Request(CAppRequestUrlConfig::httpVersionCheck,
                              {{"channel", "aaa"},
                               {"platform", platform},
                               {"version", "1.0.0"},
                               {"packageName", config.PACKAGE_NAME}},
                              Bind(&SiderbarAboutSystemView::OnVersion), HttpMethod::Get, Busy::Shown);
  }

  // A failed reply keeps what the start-up check learnt, rather than fall back on the app's own version.
  void OnVersion(const Json& reply) {
    if (reply.is_object() && json::Get(reply, "data").is_object())
      CDataVersion::o().SetVersionData(json::Object(reply, "data"));
    ShowVersion();
  }

  void ShowVersion() {
    const std::string latest = json::Text(CDataVersion::o().versionData(), "versionLast");
    SetVisible(kDot, !latest.empty() && CompareVersions(CApplicationConfig::o().APP_VERSION, latest) < 0);
    SetText(kLatest, latest.empty() ? "当前版本" : "最新版本：V" + latest);
  }
};

class AboutPageView : public QELSuperScene {
  void InitView() override { OnClick("back_btn", Screens::Pop); }
};

using AboutAppView = AboutPageView;
using AboutUsView = AboutPageView;

}  // namespace

void BindAboutScreens() {
  BindScreen<SiderbarAboutSystemView>(screen::CModuleSiderbarAboutSystemView, {"sidebar", "系统设置"});
  BindScreen<AboutAppView>(screen::CModuleAboutApp, {"sidebar", "关于岚衡"});
  BindScreen<AboutUsView>(screen::CModuleAboutUs, {"sidebar", "关注我们"});
}

}  // namespace domovane
