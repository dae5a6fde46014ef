// The everyday use of a cloud lock: its panel, which opens the door; the administrator password that the
// lock may ask for first; the switch that decides whether it asks; and the one-time password for a visitor.
// Beside them, the panel of the lock that takes raw commands.

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/password_prompt.h"
#include "home/model/cache/main_data.h"
#include "locks/model/consts.h"
#include "locks/model/smart_lock.h"
#include "locks/model/smart_lock_view.h"
#include "navigation/lock.h"
#include "panels/base/control_base_view.h"

namespace domovane {
namespace {

// Who asked for the administrator password, as the password screen tells them once it is accepted.
constexpr int TYPE_CONTROLLER = 1;
constexpr int TYPE_PWDVALIDATE = 3;

constexpr double kRelockSeconds = 5;
constexpr int kLowBattery = 10;

CDataSmartLock& service() {
  return CDataSmartLock::o();
}

void AskForPassword(int type) {
  Screens::Enter(screen::CModuleSmartLockPwdView, type);
}

class SmartLockView : public ControlBaseView {
 public:
  SmartLockView() : ControlBaseView({.alwaysSyncServer = true, .showsOfflineMask = false}) {}

 private:
  void OnInitPanel() override {
    service().SetData(_data);
    OnClick("btn_open", Bind(&SmartLockView::Open));
    OnClick("btn_pwd", Bind(&SmartLockView::OneTimePassword));
    SetVisible("settingButton", !CApplicationConfig::o().IS_APPSTORE_REWVIEW);
    AddGlobalEventListener(CEventConsts::KDataSmartLockLoginSuc, Bind(&SmartLockView::OnSignedIn));
    AddGlobalEventListener(CDataConsts::KDataSmartLockOpen, Bind(&SmartLockView::OnOpened));
    AddGlobalEventListener(CDataConsts::KDataSmartLock, Bind([this] { _RefreshData(); }));
  }

  void Redraw() override {
    service().SetData(_data);
    SetVisible("lackElecGroup", _data->GetPropertyInt("battery") < kLowBattery);
  }

  void OnSceneHidden(bool) override { isFirst = true; }

  // The lock as the home knows it now; null once it has been removed.
  DevicePtr Cached() const {
    return _data->_id.empty() ? nullptr : CDataMainData::o().GetDeviceByID(_data->_id);
  }
  bool Guarded() const { return _data->GetPropertyBool("needPassword"); }

  void Open() {
    if (!Cached()) return Tips::Show("门锁数据异常，无法开锁");
    if (isFirst && Guarded() && !service().verifyToken()) return AskForPassword(TYPE_CONTROLLER);
    _data->SetPropertyInt("status", 1);
    loc = true;
    CDataSmartLockView::o().SetControlData(_data, StateSend::ToServer);
  }

  void OneTimePassword() {
    if (!isFirst || !Guarded() || service().verifyToken())
      return Screens::Enter(screen::CModuleSmartLockOTPView);
    AskForPassword(TYPE_CONTROLLER);
  }

  void OnSignedIn(const EventContext& event) {
    if (const int* type = event.DataIf<int>(); type && *type == TYPE_CONTROLLER) isFirst = false;
  }

  // Only an open command of this panel's shows; a second within the five seconds starts them again.
  void OnOpened() {
    if (!loc || _data->GetPropertyInt("status") != 1) return;
    SetPage("c1", "opened");
    Tips::Show("开门成功5秒落锁");
    DelayCall(kRelockSeconds, Bind(&SmartLockView::Relock));
  }

  void Relock() {
    loc = false;
    SetPage("c1", "closed");
  }

  bool isFirst = true;
  bool loc = false;
};

class SmartLockPwdView : public PasswordPromptView {
  void OnInitPrompt() override {
    prompt().SetText("topbar_title", "管理员密码");
    SetLabel("请输入登录密码");
    AddGlobalEventListener(CEventConsts::KDataSmartLockLogin, Bind(&SmartLockPwdView::OnAccepted));
    AddGlobalEventListener(CEventConsts::KDataSmartLockLoginError, Bind(&SmartLockPwdView::OnRefused));
  }

  void OnConfirm(const std::string& typed) override {
    if (typed.empty()) return Tips::Show("密码不能为空");
    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) return Tips::Show("操作成功");
    service().verifyPassword(typed);
  }

  void OnAccepted() {
    const int type = EnterParam<int>();
    Clear();
    Screens::Pop();
    Broadcast(CEventConsts::KDataSmartLockLoginSuc, type);
  }

  void OnRefused(const EventContext& event) {
    const std::string* text = event.DataIf<std::string>();
    Warn(text ? *text : "管理员密码错误");
  }
};

// The switch shows what was last sent, and turns back when the lock refuses it.
class SmartLockValidateView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_select", Bind(&SmartLockValidateView::OnSwitch));
    AddGlobalEventListener(CEventConsts::KDataSmartLockLoginSuc, Bind(&SmartLockValidateView::OnSignedIn));
    AddGlobalEventListener(CEventConsts::KDataSmartLockRefused, Bind(&SmartLockValidateView::OnRefused));
  }

  void InitData() override {
    const DevicePtr& lock = service().data();
    needPwd = lock && lock->GetPropertyBool("needPassword");
    SetSelected("btn_select", needPwd);
  }

  void OnSwitch() {
    if (!service().data()) return;
    _wanted = !needPwd;
    if (service().verifyToken()) return Send();
    AskForPassword(TYPE_PWDVALIDATE);
  }

  void OnSignedIn(const EventContext& event) {
    if (const int* type = event.DataIf<int>(); type && *type == TYPE_PWDVALIDATE && _wanted) Send();
  }

  void Send() {
    const DevicePtr& lock = service().data();
    if (!lock || !_wanted) return;
    _before = needPwd;
    needPwd = *_wanted;
    _wanted.reset();
    lock->SetPropertyBool("needPassword", needPwd);
    lock->SetPropertyInt("status", 0);
    SetSelected("btn_select", needPwd);
    CDataSmartLockView::o().SetControlData(lock, StateSend::ToServer);
  }

  void OnRefused() {
    const DevicePtr& lock = service().data();
    if (!_before || !lock) return;
    needPwd = *_before;
    _before.reset();
    lock->SetPropertyBool("needPassword", needPwd);
    SetSelected("btn_select", needPwd);
  }

  bool needPwd = false;
  std::optional<bool> _wanted;  // Waits for the administrator password.
  std::optional<bool> _before;  // What a refusal returns to.
};

// Shows no digits until the lock cloud has given a password for this visit.
class SmartLockOTPView : public QELSuperScene {
  void InitView() override {
    OnClick("back", Screens::Pop);
    AddGlobalEventListener(CEventConsts::KDataSmartLockAutoPwd, Bind(&SmartLockOTPView::OnPassword));
  }

  void InitData() override {
    SetText("password", "");
    service().cyclePassword();
  }

  void OnPassword(const EventContext& event) {
    const std::string* code = event.DataIf<std::string>();
    SetText("password", code ? *code : "");
    SetText("text_state", code ? "一次性开门密码" : "未能获取动态密码");
  }
};

constexpr SenderRow kDataLockqvmView{"CDataLockqvmView", "KDataLockqvm"};

// The command goes as typed, and stays in the field to be sent again.
class SmartLockqvmView : public ControlBaseView {
 public:
  SmartLockqvmView() : ControlBaseView({.showsOfflineMask = false}) {}

 private:
  void OnInitPanel() override { OnClick("btn_ok", Bind(&SmartLockqvmView::Confirm)); }

  void Confirm() {
    const std::string command = text("text_name");
    if (command.empty()) return Tips::Show("请先输入命令");
    sender().SendToServer("transmitData", command);
  }
};

}  // namespace

void BindLockPanels() {
  BindPanel<SmartLockView>(screen::CModuleSmartLockView, {"electronics-lock", "智能门锁-云柚"});
  BindScreen<SmartLockPwdView>(screen::CModuleSmartLockPwdView);
  BindScreen<SmartLockValidateView>(screen::CModuleSmartLockValidateView, {"electronics-lock", "密码验证"});
  BindScreen<SmartLockOTPView>(screen::CModuleSmartLockOTPView, {"electronics-lock", "动态密码"});
  BindPanel<SmartLockqvmView>(screen::CModuleSmartLockqvmView,
                              {"electronics-lock", "门锁命令", kDataLockqvmView});
}

}  // namespace domovane
