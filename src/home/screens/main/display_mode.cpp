// The choice of the device list's display mode, and the way into the camera cloud.
#include "framework/core/event_bus.h"
#include "framework/scene/scene_module.h"
#include "framework/store/data_module.h"
#include "framework/store/data_store.h"
#include "framework/tools/manufacturer_utils.h"
#include "framework/view/root_node.h"
#include "home/model/consts.h"
#include "navigation/home.h"

namespace domovane {
namespace {

// In the order of the modes. The last is the camera cloud, which a tap does not make the mode.
constexpr std::string_view kOptions[] = {"all", "simp", "safe", "ezo"};
constexpr int kCameraCloud = 3;
constexpr double kSignInGuardSeconds = 1;

// One user's choice: the next account to sign in starts with every device shown.
class CDataCheckModel : public CUserDataModule<CDataCheckModel> {
 public:
  CDataCheckModel() : CUserDataModule("CDataCheckModel") {}

  int CurrentModel() const { return _user == CToolDataStore::o().currentUser() ? _currentModel : 0; }
  void SetCurrentModel(int mode) {
    const bool changed = mode != CurrentModel();
    _user = CToolDataStore::o().currentUser();
    _currentModel = mode;
    if (changed) Broadcast(CEventConsts::KEventCheckModel);
  }

 private:
  std::string _user;
  int _currentModel = 0;
};

void ReturnHome() {
  if (!Screens::PopTo(screen::CModuleMainIndex)) Screens::Pop();
}

class CheckModelView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", ReturnHome);
    for (int mode = 0; mode < kCameraCloud; ++mode)
      OnClick(kOptions[mode], Bind(&CheckModelView::Choose, mode));
    OnClick(kOptions[kCameraCloud], Bind(&CheckModelView::OpenCameraCloud));
  }

  void InitData() override { DrawMarks(); }
  void OnDispose() override { EndGuard(); }

  void DrawMarks() {
    for (int mode = 0; mode < std::ssize(kOptions); ++mode) {
      Child<ui::Component>(kOptions[mode]).SetVisible("check", mode == CDataCheckModel::o().CurrentModel());
    }
  }

  void Choose(int mode) {
    CDataCheckModel::o().SetCurrentModel(mode);
    DrawMarks();
    ReturnHome();
  }

  // On iOS the sign-in takes a moment to cover the app, and a second tap would start another.
  void OpenCameraCloud() {
    if (_guard) return;
    if (ManufacturerUtils::isIos()) {
      _guard = QELRootNode::o().BlockTouches();
      DelayCall(kSignInGuardSeconds, Bind(&CheckModelView::EndGuard));
    }
    Broadcast(CEventConsts::KEventClickCamera);
  }

  void EndGuard() { _guard.reset(); }

  TouchBlock _guard;
};

}  // namespace

void BindDisplayMode() {
  BindScreen<CheckModelView>(screen::CModuleCheckModel, {"index", "显示模式"});
}

}  // namespace domovane
