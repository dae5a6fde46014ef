// The scan page. It hands a code's text to whoever opened it, and stays beneath what that opens.

#include "adding/model/consts.h"
#include "adding/screens/scan/scanner.h"
#include "base/text.h"
#include "bridge/android_manager.h"
#include "bridge/wifi_manager.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "navigation/adding.h"
#include "platform/shell/shell.h"

namespace domovane {
namespace {

constexpr double kFrameInterval = 0.5;

class MyQRCode : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Bind(&MyQRCode::Leave));
    AddGlobalEventListener(CEventConsts::KQRcodeStart, Bind(&MyQRCode::Leave));
    AddGlobalEventListener(CEventConsts::KQRcodeSuccess, Bind(&MyQRCode::OnScanned));
    AddGlobalEventListener(CEventConsts::KQRcodeFailed, Bind([] { Tips::Show("没有摄像头的权限"); }));
    AddGlobalEventListener(CEventConsts::RequestPermissionResult, Bind(&MyQRCode::OnPermission));
  }

  void InitView() override {
    // The set-up that follows a scan needs it.
    WifiManager::o().OpenWifi();
    const bool mustAsk = shell::CurrentPlatform() == shell::Platform::Android &&
                         !AndroidManager::CheckPermission(AndroidManager::kCameraPermission);
    mustAsk ? AndroidManager::RequestPermission(AndroidManager::kCameraPermission) : CreateScanner();
  }

  void OnSceneShow(bool) override { CallInNextFrame(Bind(&MyQRCode::Start)); }
  void OnSceneBeforeHidden(bool) override { Stop(); }

  void CreateScanner() {
    _scanner = &QRCode::CreateQRCamera(Child<ui::Component>("camera"));
    _scanner->interval = kFrameInterval;
  }

  // Once there is a scanner, an answer is to some later page's question.
  void OnPermission(const EventContext& event) {
    if (_scanner) return;
    if (event.Data<std::string>() != "0") return Tips::Show("使用此功能需要用到相机权限，请授权开启");
    CreateScanner();
    Start();
  }

  void Start() {
    if (_scanner && Screens::IsOnTop(screen::CModuleMyQRCode)) _scanner->StartScan();
  }

  void Stop() {
    if (_scanner) _scanner->StopScan();
  }

  void OnScanned(const EventContext& event) {
    EnterParam<ScanCallback>()(text::ReplaceAll(event.Data<std::string>(), "：", ":"));
  }

  void Leave() {
    Stop();
    Screens::Pop();
  }

  QRCode* _scanner = nullptr;
};

}  // namespace

void BindScanScreen() {
  BindScreen<MyQRCode>(screen::CModuleMyQRCode, {"common", "添加设备-扫描"});
}

}  // namespace domovane
