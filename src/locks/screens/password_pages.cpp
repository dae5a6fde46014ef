// Adding an unlock password, and changing a stored one a thing at a time: its name, digits and count on
// small pages of one kind, its period on the date-time wheels, and whether it is locked.

#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/string_utils.h"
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

constexpr const char* kKindPages[] = {"normal", "counted", "timed"};

// The rows of a time, by the wheels' `type`: 1 the start, any other the end.
const char* TimeRow(int type) {
  return type == 1 ? "text_start" : "text_end";
}

// A new password of the kind that the list's dialog chose.
class SmartLockAddPwdViewV2 : public QELSuperScene {
  int kind() const {
    const int kind = EnterParam<int>();
    return kind >= 0 && kind <= 2 ? kind : 0;
  }

  void InitEvent() override {
    // Only its own password closes the page: one sent from a visit left before it was answered does not.
    AddGlobalEventListener(CEventConsts::KDataSmartLockAddPwdSuc, Bind([this] {
                             if (std::exchange(_adding, false)) Screens::Pop();
                           }));
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangeRefused, Bind([this] { _adding = false; }));
    AddGlobalEventListener(CEventConsts::KDataSmartLockSelectTime, Bind(&SmartLockAddPwdViewV2::OnTime));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&SmartLockAddPwdViewV2::Confirm));
    OnClick("btn_start", Bind(&SmartLockAddPwdViewV2::Pick, 1));
    OnClick("btn_end", Bind(&SmartLockAddPwdViewV2::Pick, 2));
  }

  void InitData() override { SetPage("c1", kKindPages[kind()]); }

  // Nothing is kept until the wheels are confirmed: a time that no row showed is never sent.
  void Pick(int type) { _times.Pick(type, type == 1 ? startTime : endTime); }

  void OnTime(const EventContext& event) {
    const LockTimeChoice* chosen = _times.Take(event);
    if (!chosen) return;
    std::string& time = chosen->type == 1 ? startTime : endTime;
    time = CDataSmartLock::TimeText(*chosen);
    SetText(TimeRow(chosen->type), CDataSmartLock::DateToString(time));
  }

  // One password at a time: a second tap while the first is on its way, once the busy indicator has given up
  // on a slow lock cloud, would put the same password in the lock twice.
  void Confirm() {
    if (_adding) return;
    const std::string name = text("text_name");
    const std::string password = text("text_pwd");
    const std::string times = text("text_times");
    std::string fault = locks::LabelFault(name);
    if (fault.empty()) fault = locks::DigitsFault(password, text("text_pwd2"));
    if (fault.empty() && kind() == 1) fault = locks::TimesFault(times);
    if (fault.empty() && kind() == 2 && startTime.empty()) fault = "请选择开始时间";
    if (fault.empty() && kind() == 2 && endTime.empty()) fault = "请选择结束时间";
    if (!fault.empty()) return Tips::Show(fault);

    Password record{.password = password, .type = kind() == 1 ? "2" : "1", .name = name};
    if (kind() == 1) record.times = times;
    if (kind() == 2) {
      record.timeLimit = "1";
      record.startime = startTime;
      record.endtime = endTime;
    }
    _adding = true;
    service().addPassword(record);
  }

  std::string startTime;
  std::string endTime;
  locks::TimePicking _times;
  bool _adding = false;  // Sent, and waiting for the lock.
};

// The record is the list row's own, so that what changes here shows there until the list reloads.
class SmartLockEditPwdView : public QELSuperScene {
  Password& record() {
    if (!_password) _password = EnterParam<LockPasswordPtr>();
    if (!_password) _password = std::make_shared<Password>();
    return *_password;
  }

  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDataSmartLockSelectTime, Bind(&SmartLockEditPwdView::OnTime));
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangePwdStartTimeSuc,
                           Bind(&SmartLockEditPwdView::OnTimeAccepted, &Password::startime));
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangePwdEndTimeSuc,
                           Bind(&SmartLockEditPwdView::OnTimeAccepted, &Password::endtime));
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangePwdNameSuc,
                           Bind(&SmartLockEditPwdView::OnTextAccepted, &Password::name));
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangePwdTimesSuc,
                           Bind(&SmartLockEditPwdView::OnTextAccepted, &Password::times));
    AddGlobalEventListener(CEventConsts::KDataSmartLockPwdLockSuc, Bind(&SmartLockEditPwdView::OnLocked));
    // What showed at once goes back to what the lock holds.
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangeRefused, Bind([this] {
                             _selectedTime.clear();
                             _locking = false;
                             Show();
                           }));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_name", Bind(&SmartLockEditPwdView::Change, &screen::CModuleSmartLockChangePwdNameView));
    OnClick("btn_password",
            Bind(&SmartLockEditPwdView::Change, &screen::CModuleSmartLockChangePwdPasswordView));
    OnClick("btn_times", Bind(&SmartLockEditPwdView::Change, &screen::CModuleSmartLockChangePwdTimesView));
    OnClick("btn_start", Bind(&SmartLockEditPwdView::Pick, 1));
    OnClick("btn_end", Bind(&SmartLockEditPwdView::Pick, 2));
    OnClick("btn_lock", Bind(&SmartLockEditPwdView::ToggleLock));
  }

  void InitData() override { Show(); }

  void Show() {
    const Password& shown = record();
    SetText("topbar_title", shown.getName());
    SetSelected("btn_lock", shown.action == "0");
    SetPage("c1", kKindPages[static_cast<int>(shown.kind())]);
    SetText("text_name", shown.name.empty() ? "未命名" : shown.name);
    SetText("text_times", shown.times.empty() ? "未设置" : shown.times + "次");
    SetText("text_start", shown.startime.empty() ? "未设置" : CDataSmartLock::DateToString(shown.startime));
    SetText("text_end", shown.endtime.empty() ? "未设置" : CDataSmartLock::DateToString(shown.endtime));
  }

  void Change(const ScreenId<LockPasswordPtr>* page) {
    record();
    Screens::Enter(*page, _password);
  }

  void Pick(int type) { _times.Pick(type, type == 1 ? record().startime : record().endtime); }

  // Shown at once and sent; the record takes it when the lock does.
  void OnTime(const EventContext& event) {
    const LockTimeChoice* chosen = _times.Take(event);
    if (!chosen) return;
    _selectedTime = CDataSmartLock::TimeText(*chosen);
    SetText(TimeRow(chosen->type), CDataSmartLock::DateToString(_selectedTime));
    Password change{.index = record().index};
    if (chosen->type == 1) {
      change.startime = _selectedTime;
      service().ChangePwdStartTime(change);
    } else {
      change.endtime = _selectedTime;
      service().ChangePwdEndTime(change);
    }
  }

  void OnTimeAccepted(std::string Password::*field) {
    if (_selectedTime.empty()) return;
    record().*field = std::exchange(_selectedTime, {});
    Show();
  }

  void OnTextAccepted(std::string Password::*field, const EventContext& event) {
    if (const std::string* value = event.DataIf<std::string>()) record().*field = *value;
    Show();
  }

  // Each success turns the password over once, so a second tap before the first has been answered would
  // show it the wrong way round; it waits.
  void ToggleLock() {
    if (std::exchange(_locking, true)) return;
    service().lockPassword(record().index, record().action == "0" ? "1" : "0");
  }

  // Only its own lock or unlock turns the password over: one sent from a page left before it was answered
  // was for another password, or for this one as it was then.
  void OnLocked() {
    if (!std::exchange(_locking, false)) return;
    Password& shown = record();
    shown.action = shown.action == "0" ? "1" : "0";
    Tips::Show(shown.action == "0" ? "解锁成功！" : "锁定成功！");
    Show();
  }

  LockPasswordPtr _password;
  std::string _selectedTime;  // Sent, and waiting for the lock.
  locks::TimePicking _times;
  bool _locking = false;  // A lock or an unlock waits for the lock.
};

// One of the small pages that change one thing of a stored password.
struct ChangePage {
  const ScreenId<LockPasswordPtr>* id;
  const char* component;
  const char* input;                     // What holds the new value.
  std::string Password::*field;          // What it changes.
  bool prefilled;                        // The input starts with the record's value.
  std::string (*fault)(ui::Component&);  // Why the inputs will not do; empty when they will.
  void (CDataSmartLock::*send)(const Password&);
  // Raised with the new value once the lock takes it, for the password page to show. Without one, the page
  // writes the value into the record itself.
  const char* announce;
};

const ChangePage kChangePages[] = {
    {&screen::CModuleSmartLockChangePwdNameView, "修改密码名称", "text_name", &Password::name, true,
     [](ui::Component& page) { return locks::LabelFault(page.text("text_name")); },
     &CDataSmartLock::ChangePwdName, CEventConsts::KDataSmartLockChangePwdNameSuc},
    {&screen::CModuleSmartLockChangePwdPasswordView, "修改密码", "text_pwd", &Password::password, false,
     [](ui::Component& page) { return locks::DigitsFault(page.text("text_pwd"), page.text("text_pwd2")); },
     &CDataSmartLock::ChangePwdPassword, nullptr},
    {&screen::CModuleSmartLockChangePwdTimesView, "修改密码次数", "text_times", &Password::times, true,
     [](ui::Component& page) { return locks::TimesFault(page.text("text_times")); },
     &CDataSmartLock::ChangePwdTimes, CEventConsts::KDataSmartLockChangePwdTimesSuc},
};

class SmartLockChangePwdView : public QELSuperScene {
 public:
  explicit SmartLockChangePwdView(const ChangePage& page) : _page(page) {}

 private:
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangePwdSuc,
                           Bind(&SmartLockChangePwdView::OnAccepted));
    AddGlobalEventListener(CEventConsts::KDataSmartLockChangeRefused, Bind([this] { _sent = false; }));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&SmartLockChangePwdView::Confirm));
  }

  void InitData() override {
    _password = EnterParam<LockPasswordPtr>();
    if (_password && _page.prefilled) SetText(_page.input, (*_password).*_page.field);
  }

  // One change at a time: a second tap while the first is on its way, once the busy indicator has given up
  // on a slow lock cloud, sends nothing more.
  void Confirm() {
    if (!_password || _sent) return;
    if (const std::string fault = _page.fault(*this); !fault.empty()) return Tips::Show(fault);
    Password change{.index = _password->index};
    change.*_page.field = text(_page.input);
    _sent = true;
    (service().*_page.send)(change);
  }

  // Each change page hears every change's success; only the one that sent takes it.
  void OnAccepted() {
    if (!_sent) return;
    const std::string value = text(_page.input);
    if (_page.announce) {
      Broadcast(_page.announce, value);
    } else {
      (*_password).*_page.field = value;
    }
    Screens::Pop();
  }

  const ChangePage& _page;
  LockPasswordPtr _password;
  bool _sent = false;  // Sent, and waiting for the lock.
};

}  // namespace

void BindLockPasswordPages() {
  BindScreen<SmartLockAddPwdViewV2>(screen::CModuleSmartLockAddPwdViewV2, {"electronics-lock", "增加密码v2"});
  BindScreen<SmartLockEditPwdView>(screen::CModuleSmartLockEditPwdView, {"electronics-lock", "编辑密码"});
  for (const ChangePage& page : kChangePages) {
    BindScreen(*page.id, {"electronics-lock", page.component},
               SceneModuleBase::ViewFactory([&page](const std::string& url) {
                 return ui::CreateFromUrl<SmartLockChangePwdView>(url, page);
               }));
  }
}

}  // namespace domovane
