// The personal centre, a tab of the home screen and a screen of its own, and three of its setting pages:
// the key sound, the nickname and the password.
#include "account/model/auth.h"
#include "account/model/person_center.h"
#include "account/screens/code_form.h"
#include "account/screens/photo_dialog.h"
#include "bridge/consts.h"
#include "framework/assets/asset_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/name_editor.h"
#include "navigation/account.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

constexpr char kAvatar[] = "photo/n7";
// Up to four Chinese characters, or eight letters.
constexpr int kLongestNickname = 4;

class SidebarPersonCenterSubView : public QELSuperScene {
 public:
  // "tab" among the home screen's tabs, "full" as a screen of its own.
  explicit SidebarPersonCenterSubView(std::string_view look = "tab") : _look(look) {}

 private:
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataUpdNickName, Bind(&SidebarPersonCenterSubView::DrawName));
    AddGlobalEventListener(CDataConsts::KDataAddPic, Bind(&SidebarPersonCenterSubView::OnPicture));
    AddGlobalEventListener(CDataConsts::KDataReplacePhoto, Bind(&SidebarPersonCenterSubView::DrawPhoto));
  }

  void InitView() override {
    SetPage("controller_bg", _look);
    OnClick("back_btn", Screens::Pop);
    OnClick("btnReplacePhoto",
            Bind([this] { ReplacePhotoDialog::PopWithMessage(Bind([this] { _askedForPicture = true; })); }));
    constexpr std::pair<const char*, const AnyScreenId*> kEntries[] = {
        {"btnRelativeAccount", &screen::CModuleSidebarRelativeAccountView},
        {"btnUpdPwd", &screen::CModuleSidebarUpdPassWordView},
        {"btnNikeName", &screen::CModuleSidebarUpdNickName},
        {"btnQrcode", &screen::CModuleSidebarPersonQrcodeView},
        {"btnAddr", &screen::CModuleSidebarAddrView},
        {"btnSound", &screen::CModuleSidebarSound},
    };
    for (const auto& [button, id] : kEntries) OnClick(button, Bind([id] { Screens::Enter(*id); }));
  }

  void InitData() override {
    const CDataAuth& auth = CDataAuth::o();
    DrawName();
    SetText("tel", auth.mobile());
    SetText("userType", auth.mobile() == auth.mainMobile() ? "主账户" : "子账户");
    DrawPhoto();
  }

  // A picture that another screen asked for is that screen's. Once the centre is covered, its question has
  // been answered or dropped.
  void OnSceneBeforeHidden(bool) override { _askedForPicture = false; }

  void DrawName() { SetText("username", CDataAuth::o().username()); }
  void DrawPhoto() { SetIcon(kAvatar, CDataAuth::o().avatar()); }

  void OnPicture(const EventContext& event) {
    if (!std::exchange(_askedForPicture, false)) return;
    CDataPersonCenter::o().upLoadImage(event.Data<std::string>());
  }

  std::string_view _look;
  bool _askedForPicture = false;
};

// The drawer's way in: the same centre, with a back button.
class SidebarPersonCenterView : public SidebarPersonCenterSubView {
 public:
  SidebarPersonCenterView() : SidebarPersonCenterSubView("full") {}
};

class SidebarSoundView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    _soundBtn.OnClick(Bind(&SidebarSoundView::Save));
  }

  void InitData() override { _soundBtn.SetSelected(CDataAuth::o().IsSoundEnable()); }

  void Save() {
    const bool enabled = _soundBtn.selected();
    CDataAuth::o().saveSoundEnable(enabled);
    ui::Stage::o().SetButtonSound(CAssetManager::ReadAsset("common", "click.wav"), enabled ? 1 : 0);
  }

  ui::Object& _soundBtn = Child("soundButton");
};

class SidebarUpdNickName : public NameEditorView {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataUpdNickName, [] { Screens::Pop(); });
  }
  void InitData() override { Prefill(CDataAuth::o().username()); }

  std::string Fault(const std::string& name) const override {
    return NameFault(name, "昵称", kLongestNickname);
  }
  void Submit(const std::string& name) override { CDataPersonCenter::o().UpdNickName(name); }
};

class SidebarUpdPassWordView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("submit", Bind(&SidebarUpdPassWordView::Submit));
    AddGlobalEventListener(CDataConsts::KDataUpdPassword, [] { Screens::Pop(); });
  }

  void Submit() {
    const std::string old = _oldPassword.text();
    const std::string password = _newPassword1.text();
    if (CheckNewPassword(password, _newPassword2.text(), old)) {
      CDataPersonCenter::o().UpdatePassword(old, password);
    }
  }

  ui::Input& _oldPassword = Child<ui::Input>("oldpassword");
  ui::Input& _newPassword1 = Child<ui::Input>("newpassword1");
  ui::Input& _newPassword2 = Child<ui::Input>("newpassword2");
};

}  // namespace

void BindPersonCentreScreens() {
  BindScreen<SidebarPersonCenterView>(screen::CModuleSidebarPersonCenterView, {"sidebar", "个人中心"});
  BindScreen<SidebarPersonCenterSubView>(screen::CModuleSidebarPersonCenterSubView,
                                         {.package = "sidebar", .component = "个人中心", .tab = 4});
  BindScreen<SidebarSoundView>(screen::CModuleSidebarSound, {"sidebar", "按键音设置"});
  BindScreen<SidebarUpdNickName>(screen::CModuleSidebarUpdNickName, {"sidebar", "修改昵称"});
  BindScreen<SidebarUpdPassWordView>(screen::CModuleSidebarUpdPassWordView, {"sidebar", "重置密码"});
}

}  // namespace domovane
