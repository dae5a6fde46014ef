// The root screen of a signed-in user: the home page, and the drawer that slides over it.
#include "account/model/auth.h"
#include "account/model/messages.h"
#include "automation/model/timing.h"
#include "bridge/android_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "framework/scene/android_back.h"
#include "home/model/cache/unreaders.h"
#include "home/model/consts.h"
#include "home/model/houses/communities.h"
#include "home/screens/main/tabs.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "navigation/provisioning.h"

namespace domovane {
namespace {

using Config = CApplicationConfig;

constexpr char kUnreadNotices[] = "notices";

bool Always(const Config&) {
  return true;
}

bool OutsideReview(const Config& config) {
  return !config.IS_APPSTORE_REWVIEW;
}

// These stores want the legal texts within reach at all times.
bool ShowsLegalTexts(const Config& config) {
  return config.edition().legalTextsInMenu &&
         (config.CHANNEL_NAME == "yyb" || config.CHANNEL_NAME == "huawei");
}

bool IsSchool(const Config& config) {
  return config.IsSchoolApp();
}

// One entry of the drawer's menu: the child to tap, the screen it opens, and the test of the
// edition that decides whether it shows. The screen is held by reference, so its id must outlive
// the table.
struct MenuEntry {
  std::string_view child;
  const AnyScreenId& screen;
  bool (*shown)(const Config&);
};

constexpr MenuEntry kMenu[] = {
    {"messageButton", screen::CModuleMessageView, Always},
    {"qrcode", screen::CModuleSidebarPersonQrcodeView, Always},
    {"com_aboutSystem", screen::CModuleSiderbarAboutSystemView, OutsideReview},
    {"installButton", screen::CModuleInstallerPwdView, OutsideReview},
    {"fuwuButton", screen::CModuleServiceTerm, ShowsLegalTexts},
    {"yinsiButton", screen::CModulePolicy, ShowsLegalTexts},
    {"chosexq", screen::CModuleOutDoor, IsSchool},
    {"com_roomtype", screen::CModuleRoomTypeView, IsSchool},
    {"school_name", screen::CModuleSchoolChangeNameView, IsSchool},
};

class MainIndexSidebar : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KClickMainSceneMenu, Bind(&MainIndexSidebar::SetDrawerOpen, true));
    // A new house or a new center box closes the drawer, wherever in the app it was added.
    for (const char* event : {CDataConsts::KDataAddHomesSuc, CDataConsts::KDataAddDeviceCenterBox}) {
      AddGlobalEventListener(event, Bind(&MainIndexSidebar::SetDrawerOpen, false));
    }
    for (const char* event :
         {CDataConsts::KDataUpdNickName, CDataConsts::KDataReplacePhoto, CDataConsts::KDataAccountChange}) {
      AddGlobalEventListener(event, Bind(&MainIndexSidebar::DrawUser));
    }
    // The push only says that something about the timings has changed, so the count is asked for
    // again.
    AddNetListener("onTiming", Bind([] { CDataTiming::o().RequestCount(); }));
    AddGlobalEventListener(CDataConsts::KDataMsgCount, Bind(&MainIndexSidebar::DrawUnread));
  }

  void InitView() override {
    OnClick("blankbtn", Bind(&MainIndexSidebar::SetDrawerOpen, false));
    _user.OnClick([] { Screens::Enter(screen::CModuleSidebarPersonCenterView); });
    _menu.OnClick("logout", [] { Broadcast(CDataConsts::KDataUserLoginOut); });
    for (const MenuEntry& entry : kMenu) {
      // Visibility is settled once, when the view is made; a later change of the configuration
      // would not redraw the menu.
      _menu.SetVisible(entry.child, entry.shown(Config::o()));
      // The captured reference is to the entry in the static table, not to something local to the
      // loop, so it is still valid when the tap comes.
      _menu.OnClick(entry.child, Bind([&entry] { Screens::Enter(entry.screen); }));
    }
  }

  void InitData() override {
    AndroidManager::HasGeTuiJson();
    DrawUser();
    CDataTiming::o().RequestCount();
    // The unread count is not drawn here: DrawUnread waits for KDataMsgCount and reads the model
    // then.
    CDataMessageView::o().RequestCount();
  }

  // The unread notices show as a count beside the drawer's entry, and as the green point on its button.
  void DrawUnread() {
    const int count = CDataMessageView::o().newCount().count;
    _menu.SetVisible("messageButton/messageCount", count > 0);
    // The label stops growing at two digits: 99 shows as "99", and 100 as "99+".
    _menu.SetText("messageButton/messageCount", count > 99 ? "99+" : std::to_string(count));
    CDataUnreaders::o().SetGreenPointVisible(kUnreadNotices, count);
  }

  void DrawUser() {
    const CDataAuth& auth = CDataAuth::o();
    _user.SetIcon("photo/n7", auth.avatar());
    _user.SetText("username", auth.username());
    // An account is the main one when its own number equals the main number of the household;
    // otherwise it is labelled as a sub-account.
    _user.SetText("userType", auth.mobile() == auth.mainMobile() ? "主账户" : "子账户");
  }

  // While it is open, the back key closes it and does not ask to quit.
  void SetDrawerOpen(bool open) {
    // The controller's page is the one record of whether the drawer is open, and OnSceneShow reads
    // it back.
    SetPage("c1", open ? "open" : "closed");
    // An event can open or close the drawer while another screen covers this one. The back key is
    // then left alone, and OnSceneShow takes it later if the drawer is still open.
    TakeBackKey(open && onStage());
  }

  void OnSceneShow(bool) override { TakeBackKey(controller("c1").page() == "open"); }
  // The drawer may stay open under the next screen, but it has to give up the back key, or a press
  // there would close the hidden drawer.
  void OnSceneBeforeHidden(bool) override { TakeBackKey(false); }

  // Removing before adding keeps at most one listener, however often this is called with true:
  // opening an open drawer, or showing the scene again, does not stack a second. The callback is
  // built anew each time, so removal relies on two binds of the same method and argument counting
  // as equal.
  void TakeBackKey(bool take) {
    const Callback<> close = Bind(&MainIndexSidebar::SetDrawerOpen, false);
    CModuleAndroidBack::o().RemoveListener(close);
    if (take) CModuleAndroidBack::o().AddListener(close);
  }

  MainSceneHomeView& _homePage = Child<MainSceneHomeView>("homePage");
  ui::Component& _user = Child<ui::Component>("siderbar/btnphoto");
  ui::Component& _menu = Child<ui::Component>("siderbar/siderbarExtend");
};

class CModuleMainIndex : public CSceneModule<CModuleMainIndex, MainIndexSidebar> {
 public:
  CModuleMainIndex() : CSceneModule("CModuleMainIndex", "index", "主页侧边栏") {}

 private:
  // Enter here and Exit in ExitData are a pair, which ties the communities' data to the time this
  // module is entered.
  void EnterData(const Param&) override { CDataCommunities::o().Enter(); }

  void Show() override {
    PushView();
    // With the drawer closed no listener of its own holds the back key, and this registration is
    // what keeps the key from popping the root screen. It follows PushView, as it needs the view.
    CModuleAndroidBack::o().AddNotPopScene(view());
  }

  void ExitData() override { CDataCommunities::o().Exit(); }
};

}  // namespace

void BindHomeScreen() {
  BindModule<CModuleMainIndex>(screen::CModuleMainIndex);
}

}  // namespace domovane
