// What a user without a home sees: he makes one, joins another account, or signs out.
#include "framework/consts/data_consts.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "home/model/consts.h"
#include "home/model/houses/adding_house.h"
#include "navigation/account.h"
#include "navigation/home.h"

namespace domovane {
namespace {

// Adding a home ends here through the event and not through the request's callback:
// KDataAddHomesSuc goes back to the main page, while the callback only shows the buttons.
class SwicthAccountTypeView : public QELSuperScene {
  void InitEvent() override {
    // The key cannot leave this page, only one that covers it.
    CModuleAndroidBack::o().AddListener(Bind([] {
      if (!Screens::IsOnTop(screen::CModuleSwicthAccountTypeView)) Screens::Pop();
    }));
    AddGlobalEventListener(CDataConsts::KDataAddHomesSuc, [] { Screens::PopTo(screen::CModuleMainIndex); });
  }

  void InitView() override {
    OnClick("btnAddHome", Bind(&SwicthAccountTypeView::AddHome));
    OnClick("btnBindAccount", [] { Screens::Enter(screen::CModulePersonQRCodeView); });
    OnClick("btnChangeAccount", [] {
      // This page is popped before the sign-out is broadcast, so the listeners run after that
      // call.
      QELDirector::o().PopScene(ScreenTransitionNone);
      Broadcast(CDataConsts::KDataUserLoginOut);
    });
  }

  void InitData() override {
    // When `directCreate` is 1 the user is not asked: the buttons are hidden and the default house
    // is requested at once. In any other case the buttons stay as they are and wait for a tap.
    if (CDataCommunities::o().directCreate != 1) return;
    ShowChoices(false);
    AddHome();
  }

  void AddHome() {
    // The callback brings back the buttons that InitData() may have hidden; after a tap they are
    // still shown, and it changes nothing.
    CDataAddingHouse::o().RequestDefaultHouse(Bind(&SwicthAccountTypeView::ShowChoices, true));
  }

  void ShowChoices(bool shown) {
    for (const char* button : {"btnAddHome", "btnBindAccount", "btnChangeAccount"}) SetVisible(button, shown);
  }
};

}  // namespace

void BindAccountType() {
  BindScreen<SwicthAccountTypeView>(screen::CModuleSwicthAccountTypeView,
                                    {"others", "创建", ModuleOf<CDataCommunities>});
}

}  // namespace domovane
