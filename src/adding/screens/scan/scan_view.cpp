/*
 * Ties a scanner's life to the page's. The scanner is made at once when no permission has to be
 * asked for, otherwise when the answer arrives; showing the page starts it, and hiding or leaving
 * stops it. Results come back as events on the bus, and a decoded text goes to the subclass's
 * OnScanned.
 */
#include "adding/screens/scan/scan_view.h"

#include "adding/model/consts.h"
#include "adding/screens/scan/scanner.h"
#include "bridge/android_manager.h"
#include "bridge/wifi_manager.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "platform/shell/shell.h"

namespace domovane {
namespace {

constexpr double kFrameInterval = 0.5;

}  // namespace

void ScanView::InitEvent() {
  OnClick("back_btn", Bind(&ScanView::Leave));
  AddGlobalEventListener(CEventConsts::KQRcodeStart, Bind(&ScanView::Leave));
  AddGlobalEventListener(CEventConsts::KQRcodeSuccess,
                         Bind([this](const EventContext& event) { OnScanned(event.Data<std::string>()); }));
  AddGlobalEventListener(CEventConsts::KQRcodeFailed, Bind([] { Tips::Show("没有摄像头的权限"); }));
  AddGlobalEventListener(CEventConsts::RequestPermissionResult, Bind(&ScanView::OnPermission));
  InitScanEvents();
}

void ScanView::InitView() {
  // The set-up that follows a scan needs it.
  WifiManager::o().OpenWifi();
  const bool mustAsk = shell::CurrentPlatform() == shell::Platform::Android &&
                       !AndroidManager::CheckPermission(AndroidManager::kCameraPermission);
  mustAsk ? AndroidManager::RequestPermission(AndroidManager::kCameraPermission) : CreateScanner();
}

// While the permission is still open there is no scanner and this start does nothing; OnPermission
// then starts it.
void ScanView::OnSceneShow(bool) {
  CallInNextFrame(Bind(&ScanView::Start));
}
void ScanView::OnSceneBeforeHidden(bool) {
  Stop();
}

void ScanView::CreateScanner() {
  _scanner = &QRCode::CreateQRCamera(Child<ui::Component>("camera"));
  // Set before the first StartScan, which hands the value to its timer: two looks a second in
  // place of the default ten.
  _scanner->interval = kFrameInterval;
}

// Once there is a scanner, an answer is to some later page's question.
void ScanView::OnPermission(const EventContext& event) {
  if (_scanner) return;
  // Any answer but "0" counts as a refusal, and the page stays open without a scanner.
  if (event.Data<std::string>() != "0") return Tips::Show("使用此功能需要用到相机权限，请授权开启");
  CreateScanner();
  Start();
}

void ScanView::Start() {
  // The page may have been covered in the frame between showing and starting.
  if (_scanner && Screens::IsOnTop(_screen)) _scanner->StartScan();
}

void ScanView::Stop() {
  if (_scanner) _scanner->StopScan();
}

void ScanView::Leave() {
  Stop();
  Screens::Pop();
}

}  // namespace domovane
