// The unlock passwords of the lock being worked on: each with its kind and state, deleted with one tap or
// opened for editing; the last row asks for the kind of a new one.

#include "framework/consts/event_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/view/window.h"
#include "locks/model/smart_lock.h"
#include "navigation/lock.h"

namespace domovane {
namespace {

using Password = DModelSmartLockPassword;

constexpr char kPasswordRow[] = "ui://electronics-lock/Item_密码";
constexpr char kAddRow[] = "ui://electronics-lock/Item_添加密码";

constexpr const char* kStates[] = {"使用中", "已锁定", "已过期"};
constexpr const char* kStatePages[] = {"inUse", "locked", "expired"};
constexpr const char* kKindPages[] = {"normal", "counted", "timed"};

class SmartLockPwdItem : public QELSprite {
 public:
  // Times are compared with the phone's own clock, as the lock's keypad does.
  void RefreshWithData(int row, const LockPasswordPtr& record) {
    index = row;
    data = record;
    SetText("title", record->getName());
    const int state = static_cast<int>(record->StateAt(CDataSmartLock::PhoneTimeText()));
    SetText("state", kStates[state]);
    SetPage("c1", kStatePages[state]);
    SetPage("kind", kKindPages[static_cast<int>(record->kind())]);
    // Replaced, so that a row that shows another record deletes that one.
    OnClick("btn_delete", Bind([record](EventContext& tap) {
              tap.StopPropagation();
              CDataSmartLock::o().delPassword(*record);
            }));
  }

  LockPasswordPtr data;
  int index = 0;
};

class AddSmartLockPwdDialog : public QELDialog {
 public:
  static std::shared_ptr<AddSmartLockPwdDialog> PopWithMessage() { return Open<AddSmartLockPwdDialog>(); }

  AddSmartLockPwdDialog() : QELDialog("electronics-lock", "添加密码弹框") {
    for (const auto& [button, kind] : {std::pair{"btn_normal", 0}, {"btn_count", 1}, {"btn_time", 2}}) {
      content().OnClick(button, Bind([this, kind = kind] {
                          Screens::Enter(screen::CModuleSmartLockAddPwdViewV2, kind);
                          Close();
                        }));
    }
    for (const char* cancel : {"btn_cancle", "blankButton"})
      content().OnClick(cancel, Bind(&AddSmartLockPwdDialog::Dismiss));
  }
};

class SmartLockPwdManagerView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDataSmartLockPwdList, Bind(&SmartLockPwdManagerView::Rebuild));
    for (const char* change :
         {CEventConsts::KDataSmartLockDelPwdSuc, CEventConsts::KDataSmartLockAddPwdSuc,
          CEventConsts::KDataSmartLockChangePwdSuc, CEventConsts::KDataSmartLockChangePwdStartTimeSuc,
          CEventConsts::KDataSmartLockChangePwdEndTimeSuc, CEventConsts::KDataSmartLockPwdLockSuc})
      AddGlobalEventListener(change, Bind(&SmartLockPwdManagerView::Reload));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    _listView.SetVirtual();
    _listView.SetProvider(
        Bind([this](int row) -> std::string { return IsAddRow(row) ? kAddRow : kPasswordRow; }));
    _listView.SetRenderer(Bind([this](ui::Component& item, int row) {
      if (!IsAddRow(row)) item.As<SmartLockPwdItem>().RefreshWithData(row, _dataList[row]);
    }));
    _listView.OnItemClick(Bind(&SmartLockPwdManagerView::OnRowTap));
    _listView.SetCount(1);
  }

  void InitData() override { Reload(); }

  bool IsAddRow(int row) const { return row >= std::ssize(_dataList); }

  void Reload() { CDataSmartLock::o().getPasswordList(); }

  // The service keeps only this lock's list, so a failed request shows no other lock's passwords.
  void Rebuild() {
    _dataList.clear();
    for (const Password& password : CDataSmartLock::o().listData())
      _dataList.push_back(std::make_shared<Password>(password));
    _listView.SetCount(std::ssize(_dataList) + 1);
  }

  void OnRowTap(int row) {
    if (IsAddRow(row)) return void(AddSmartLockPwdDialog::PopWithMessage());
    Screens::Enter(screen::CModuleSmartLockEditPwdView, _dataList[row]);
  }

  std::vector<LockPasswordPtr> _dataList;  // The add row follows them.
  ui::List& _listView = Child<ui::List>("list");
};

}  // namespace

void BindLockPasswordList() {
  BindScreen<SmartLockPwdManagerView>(screen::CModuleSmartLockPwdManagerView,
                                      {"electronics-lock", "管理密码"});
}

}  // namespace domovane
