// The main account and its sub accounts. A main account without sub accounts may join another account as
// its sub account; a sub account may leave its main account and stand alone.
#include "account/model/auth.h"
#include "account/model/person_center.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/houses/communities.h"
#include "navigation/account.h"

namespace domovane {
namespace {

constexpr char kAvatar[] = "n7";
constexpr char kRowUrl[] = "ui://sidebar/Item_关联账户";
constexpr char kFirstRowUrl[] = "ui://sidebar/Item_关联账户头部";

std::string AvatarOf(const DModelSidebarRelativeAccountInfo& account) {
  return account.avatar.empty() ? "ui://common/默认头像" : account.avatar;
}

std::string_view MarkOf(const DModelSidebarRelativeAccountInfo& account) {
  return account.mobile == CDataAuth::o().mobile() ? "me" : "other";
}

class ControlItemRelativeAccount : public ui::Component {
 public:
  void RefreshWithData(const DModelSidebarRelativeAccountInfo& info) {
    SetPage("c1", MarkOf(info));
    Child<ui::Component>("photo").SetIcon(kAvatar, AvatarOf(info));
    SetText("userName", info.username);
    SetText("tel", info.mobile);
  }
};
// The first row, which wears the list's heading.
using ControlItemRelativeAccountTop = ControlItemRelativeAccount;

class SidebarRelativeAccountView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_reset1", &SidebarRelativeAccountView::AskToJoin);
    OnClick("btn_reset", &SidebarRelativeAccountView::AskToLeave);
    AddGlobalEventListener(CDataConsts::KDataRelativeAccount, Bind(&SidebarRelativeAccountView::Draw));
    AddGlobalEventListener(CDataConsts::KDataReleaseLock, [] {
      CDataCommunities::o().SetDirectCreate(1);
      Screens::Enter(screen::CModuleSwicthAccountTypeView);
    });
  }

  void InitData() override {
    _list.SetCount(0);
    CDataPersonCenter::o().RequsetRelativeAccount();
  }

  void Draw(const EventContext& event) {
    const auto& related = event.Data<DModelSidebarRelativeAccount>();
    const DModelSidebarRelativeAccountInfo parent =
        related.parent.value_or(DModelSidebarRelativeAccountInfo{});
    // By number, which a sub account cannot share with its main account as it can a nickname.
    const bool isMain = related.parent && parent.mobile == CDataAuth::o().mobile();
    SetVisible("btn_reset1", isMain && related.sons.empty());
    SetVisible("btn_reset", !isMain && related.parent);

    Child<ui::Component>("parentPhoto").SetIcon(kAvatar, AvatarOf(parent));
    SetText("parentUserName", parent.username);
    SetText("parentTel", parent.mobile);
    SetPage("c1", MarkOf(parent));

    _list.SetCount(0);
    for (std::size_t index = 0; index < related.sons.size(); ++index) {
      _list.AddRow<ControlItemRelativeAccount>(index == 0 ? kFirstRowUrl : kRowUrl)
          .RefreshWithData(related.sons[index]);
    }
  }

  static void AskToJoin() {
    QuestionDialog::PopWithMessage("此操作将清除此账户的数据内容，并绑定为另一账户的子账户，是否继续？",
                                   [] { Screens::Enter(screen::CModulePersonQRCodeView); });
  }

  static void AskToLeave() {
    QuestionDialog::PopWithMessage("此操作将解除与主帐户的绑定，并成为一个新的独立帐户，是否继续？",
                                   [] { CDataPersonCenter::o().releaseLock(); });
  }

  ui::List& _list = Child<ui::List>("sonphotoList");
};

}  // namespace

void BindRelativeAccounts() {
  BindScreen<SidebarRelativeAccountView>(screen::CModuleSidebarRelativeAccountView,
                                         {"sidebar", "关联账户-1"});
}

}  // namespace domovane
