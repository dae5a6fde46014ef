// Scans the code that another account shows, to join it as a sub account.
#include "adding/model/consts.h"
#include "adding/model/qr_code.h"
#include "adding/screens/scan/scanner.h"
#include "bridge/android_manager.h"
#include "bridge/wifi_manager.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/shell/shell.h"

namespace domovane {
namespace {

constexpr double kFrameInterval = 0.5;
constexpr char kNoCamera[] = "使用此功能需要用到相机权限，请授权开启";

class PersonQRCodeView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Bind(&PersonQRCodeView::Leave));
    AddGlobalEventListener(CEventConsts::KQRcodeStart, Bind(&PersonQRCodeView::Leave));
    AddGlobalEventListener(CEventConsts::KQRcodeSuccess, Bind([](const EventContext& event) {
                             CDataQRCode::o().BindAccount(event.Data<std::string>());
                           }));
    AddGlobalEventListener(CEventConsts::KQRcodeFailed, Bind([] { Tips::Show("没有摄像头的权限"); }));
    AddGlobalEventListener(CDataConsts::KDataAddSonAccount, Bind(&PersonQRCodeView::OnBound));
    AddGlobalEventListener(CEventConsts::RequestPermissionResult, Bind(&PersonQRCodeView::OnPermission));
  }

  void InitView() override {
    WifiManager::o().OpenWifi();
    const bool mustAsk = shell::CurrentPlatform() == shell::Platform::Android &&
                         !AndroidManager::CheckPermission(AndroidManager::kCameraPermission);
    mustAsk ? AndroidManager::RequestPermission(AndroidManager::kCameraPermission) : CreateScanner();
  }

  void OnSceneShow(bool) override { CallInNextFrame(Bind(&PersonQRCodeView::Start)); }
  void OnSceneBeforeHidden(bool) override { Stop(); }

  void CreateScanner() {
    _scanner = &QRCode::CreateQRCamera(Child<ui::Component>("camera"));
    _scanner->interval = kFrameInterval;
  }

  void OnPermission(const EventContext& event) {
    if (_scanner) return;
    if (event.Data<std::string>() != "0") return Tips::Show(kNoCamera);
    CreateScanner();
    Start();
  }

  void Start() {
    if (_scanner && Screens::IsOnTop(screen::CModulePersonQRCodeView)) _scanner->StartScan();
  }
  void Stop() {
    if (_scanner) _scanner->StopScan();
  }

  void Leave() {
    Stop();
    Screens::Pop();
  }

  // Joined, the account has the other's homes; refused, it goes back to where it chose to join.
  void OnBound(const EventContext& event) {
    if (!event.Data<bool>()) {
      Screens::PopTo(screen::CModuleSwicthAccountTypeView);
      return;
    }
    Screens::PopTo(screen::CModuleMainIndex);
    Broadcast(CEventConsts::KConnectedToServer);
  }

  QRCode* _scanner = nullptr;
};

}  // namespace

void BindPersonScanScreen() {
  BindScreen<PersonQRCodeView>(screen::CModulePersonQRCodeView, {"others", "扫描二维码"});
}

}  // namespace domovane
