// The page that adds a password or edits one in full, with the two pages that only it opens: the kind, and
// the period. Nothing goes to the lock before it is confirmed, but a lock or an unlock, which goes at once.

#include "framework/consts/event_consts.h"
#include "framework/dialogs/check_box_info.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/check_box_list_item.h"
#include "locks/model/consts.h"
#include "locks/model/smart_lock.h"
#include "locks/screens/password_checks.h"
#include "locks/screens/time_picking.h"
#include "navigation/lock.h"

namespace domovane {
namespace {

using Password = DModelSmartLockPassword;

CDataSmartLock& service() {
  return CDataSmartLock::o();
}

std::string Period(const std::string& start, const std::string& end) {
  return CDataSmartLock::DateToString(start) + " 至 " + CDataSmartLock::DateToString(end);
}

class SmartLockAddPwdView : public QELSuperScene {
  static constexpr int TYPE_ADD = 0;
  static constexpr int TYPE_EDIT = 1;

  void OnSetEnterParam(const Param&) override {
    const LockPasswordPtr given = EnterParam<LockPasswordPtr>();
    type = given ? TYPE_EDIT : TYPE_ADD;
    _password = given ? given : std::make_shared<Password>();
  }

  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDataSmartLockPwdTypeSelect, Bind(&SmartLockAddPwdView::OnKind));
    AddGlobalEventListener(CEventConsts::KDataSmartLockTimeLimit, Bind(&SmartLockAddPwdView::OnPeriod));
    AddGlobalEventListener(CEventConsts::KDataSmartLockPwdLockSuc, Bind(&SmartLockAddPwdView::OnLocked));
    for (const char* done : {CEventConsts::KDataSmartLockAddPwdSuc, CEventConsts::KDataSmartLockChangePwdSuc})
      AddGlobalEventListener(done, Bind(&SmartLockAddPwdView::OnSaved));
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangeRefused, Bind([this] {
                             _saving = false;
                             _locking = false;
                           }));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&SmartLockAddPwdView::Confirm));
    OnClick("btn_type",
            Bind([this] { Screens::Enter(screen::CModuleSmartLockPwdTypeSelectView, _password->type); }));
    OnClick("btn_timelimit",
            Bind([this] { Screens::Enter(screen::CModuleSmartLockPwdTimeLimitView, _password); }));
    OnClick("btn_lock", Bind(&SmartLockAddPwdView::ToggleLock));
  }

  void InitData() override {
    SetText("topbar_title", type == TYPE_EDIT ? _password->getName() : "添加密码");
    SetText("text_pwd", _password->password);
    ShowKind();
    ShowPeriod();
    SetVisible("btn_lock", type == TYPE_EDIT);
    SetSelected("btn_lock", _password->IsLocked());
  }

  void ShowKind() {
    const bool counted = _password->type == "2";
    SetPage("c1", counted ? "counted" : "normal");
    SetText("text_type", counted ? "次数" : "普通");
    if (counted) SetText("text_times", _password->times);
  }

  void ShowPeriod() {
    const bool limited = _password->timeLimit == "1";
    SetText("text_timelimit", limited ? "开启" : "关闭");
    SetText("text_time", limited ? Period(_password->startime, _password->endtime) : "");
  }

  void OnKind(const EventContext& event) {
    if (const std::string* kind = event.DataIf<std::string>()) _password->type = *kind;
    ShowKind();
  }

  void OnPeriod(const EventContext& event) {
    const LockTimeLimit* limit = event.DataIf<LockTimeLimit>();
    if (!limit) return;
    _password->timeLimit = limit->timeLimit;
    const bool limited = limit->timeLimit == "1";
    _password->startime = limited ? limit->startTime : "";
    _password->endtime = limited ? limit->endTime : "";
    ShowPeriod();
  }

  // One request at a time, a save or a lock: a second tap while the first is on its way, once the busy
  // indicator has given up on a slow lock cloud, sends nothing more.
  void ToggleLock() {
    if (std::exchange(_locking, true)) return;
    service().lockPassword(_password->index, _password->action == "0" ? "1" : "0");
  }

  void OnLocked() {
    if (!std::exchange(_locking, false)) return;
    _password->action = _password->action == "0" ? "1" : "0";
    SetSelected("btn_lock", _password->IsLocked());
    Tips::Show(_password->action == "0" ? "解锁成功！" : "锁定成功！");
  }

  // Any password that is typed, new or changed, keeps to the lock's rule; an empty one leaves the stored
  // password as it is, unless a confirmation was typed for it.
  void Confirm() {
    if (_saving) return;
    const std::string password = text("text_pwd");
    const std::string confirmation = text("text_pwd2");
    const std::string times = text("text_times");
    std::string fault;
    if (type == TYPE_ADD || !password.empty()) fault = locks::DigitsFault(password, confirmation);
    if (fault.empty() && confirmation != password) fault = "两次输入的密码不一样";
    if (fault.empty() && _password->type == "2") fault = locks::TimesFault(times);
    if (!fault.empty()) return Tips::Show(fault);

    if (_password->type.empty() || _password->type == "0") _password->type = "1";
    if (_password->type == "2") _password->times = times;
    if (!password.empty()) _password->password = password;
    _saving = true;
    type == TYPE_EDIT ? service().changePassword(*_password) : service().addPassword(*_password);
  }

  void OnSaved() {
    if (_saving) Screens::Pop();
  }

  int type = TYPE_ADD;
  LockPasswordPtr _password;
  bool _locking = false;
  bool _saving = false;
};

class SmartLockPwdTypeSelectView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&SmartLockPwdTypeSelectView::Confirm));
    const std::string currentType = EnterParam<std::string>();
    _listData = {{.content = 1, .name = "普通（无使用次数限制）", .isSelected = currentType == "1"},
                 {.content = 2, .name = "次数（有使用次数限制）", .isSelected = currentType == "2"}};
    _list.SetRenderer(
        Bind([this](ui::Component& row, int index) { CheckBoxListItem(row).RefreshView(_listData[index]); }));
    _list.OnItemClick(Bind([this](int index) {
      for (CModelCheckBoxInfo& entry : _listData)
        entry.isSelected = entry.content == _listData[index].content;
      _list.Refresh();
    }));
    _list.SetCount(std::ssize(_listData));
  }

  void Confirm() {
    std::string chosen = "0";
    for (const CModelCheckBoxInfo& entry : _listData)
      if (entry.isSelected) {
        chosen = std::to_string(entry.content);
        break;
      }
    Broadcast(CEventConsts::KDataSmartLockPwdTypeSelect, chosen);
    Screens::Pop();
  }

  std::vector<CModelCheckBoxInfo> _listData;
  ui::List& _list = Child<ui::List>("list");
};

class SmartLockPwdTimeLimitView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDataSmartLockSelectTime, Bind(&SmartLockPwdTimeLimitView::OnTime));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&SmartLockPwdTimeLimitView::Confirm));
    OnClick("selBtn", Bind(&SmartLockPwdTimeLimitView::Switch));
    OnClick("btn_start", Bind(&SmartLockPwdTimeLimitView::Pick, 1));
    OnClick("btn_end", Bind(&SmartLockPwdTimeLimitView::Pick, 2));
  }

  void InitData() override {
    const LockPasswordPtr record = EnterParam<LockPasswordPtr>();
    const bool limited = record && !record->timeLimit.empty() && record->timeLimit != "0";
    startTime = limited ? record->startime : "";
    endTime = limited ? record->endtime : "";
    switchoff = limited ? 1 : 0;
    Show();
  }

  void Show() {
    SetSelected("selBtn", switchoff == 1);
    SetPage("c1", switchoff == 1 ? "on" : "off");
    SetText("text_start", CDataSmartLock::DateToString(startTime));
    SetText("text_end", CDataSmartLock::DateToString(endTime));
  }

  // A period that is switched on starts with the phone's present for what it lacks.
  void Switch() {
    switchoff = 1 - switchoff;
    if (switchoff == 1) {
      if (startTime.empty()) startTime = CDataSmartLock::PhoneTimeText();
      if (endTime.empty()) endTime = CDataSmartLock::PhoneTimeText();
    } else {
      startTime.clear();
      endTime.clear();
    }
    Show();
  }

  void Pick(int type) { _times.Pick(type, type == 1 ? startTime : endTime); }

  void OnTime(const EventContext& event) {
    const LockTimeChoice* chosen = _times.Take(event);
    if (!chosen) return;
    (chosen->type == 1 ? startTime : endTime) = CDataSmartLock::TimeText(*chosen);
    Show();
  }

  void Confirm() {
    LockTimeLimit limit{.timeLimit = std::to_string(switchoff)};
    if (switchoff == 1) {
      limit.startTime = startTime;
      limit.endTime = endTime;
    }
    Broadcast(CEventConsts::KDataSmartLockTimeLimit, limit);
    Screens::Pop();
  }

  std::string startTime;
  std::string endTime;
  int switchoff = 0;
  locks::TimePicking _times;
};

}  // namespace

void BindCombinedPasswordPages() {
  BindScreen<SmartLockAddPwdView>(screen::CModuleSmartLockAddPwdView, {"electronics-lock", "增加密码"});
  BindScreen<SmartLockPwdTypeSelectView>(screen::CModuleSmartLockPwdTypeSelectView,
                                         {"electronics-lock", "密码形式"});
  BindScreen<SmartLockPwdTimeLimitView>(screen::CModuleSmartLockPwdTimeLimitView,
                                        {"electronics-lock", "时间限制"});
}

}  // namespace domovane
