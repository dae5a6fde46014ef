#include "account/screens/photo_dialog.h"

#include "bridge/android_manager.h"
#include "bridge/native_manager.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "platform/shell/shell.h"

namespace domovane {

std::shared_ptr<ReplacePhotoDialog> ReplacePhotoDialog::PopWithMessage(Callback<> onAsked) {
  return Open<ReplacePhotoDialog>(std::move(onAsked));
}

ReplacePhotoDialog::ReplacePhotoDialog(Callback<> onAsked)
    : QELDialog("common", "头像替换"), _onAsked(std::move(onAsked)) {
  content().OnClick("btnCapture", Bind(&ReplacePhotoDialog::Capture));
  content().OnClick("btnPick", Bind(&ReplacePhotoDialog::Take, AndroidManager::kGallery));
  content().OnClick("btnBack", Bind(&ReplacePhotoDialog::Dismiss));
  content().OnClick("btnClose", Bind(&ReplacePhotoDialog::Dismiss));
  AddGlobalEventListener(CEventConsts::RequestPermissionResult, Bind(&ReplacePhotoDialog::OnPermission));
}

void ReplacePhotoDialog::Capture() {
  const bool mustAsk = shell::CurrentPlatform() == shell::Platform::Android &&
                       !AndroidManager::CheckPermission(AndroidManager::kCameraPermission);
  if (mustAsk) return AndroidManager::RequestPermission(AndroidManager::kCameraPermission);
  Take(AndroidManager::kCamera);
}

void ReplacePhotoDialog::OnPermission(const EventContext& event) {
  if (closing()) return;
  if (event.Data<std::string>() != "0") return Tips::Show("使用此功能需要用到相机权限，请授权开启");
  Take(AndroidManager::kCamera);
}

void ReplacePhotoDialog::Take(int choose) {
  if (closing()) return;
  const Callback<> asked = _onAsked;
  Close();
  NativeManager::TakePhoto(choose);
  if (asked) asked();
}

}  // namespace domovane
