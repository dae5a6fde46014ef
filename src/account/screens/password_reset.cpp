// A forgotten password: the number is proved by a texted code, then a new password is set for it.
#include "account/model/consts.h"
#include "account/model/verification.h"
#include "account/screens/code_form.h"
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "navigation/account.h"
#include "net/http_manager.h"
#include "net/net_return.h"

namespace domovane {
namespace {

class SiderbarChangePasswordView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("clearButton", Bind([this] { _phone.SetText(""); }));
    _phone.OnChanged(Bind([this] { _isUser = false; }));
    OnClick("sendCodeButton", Bind(&SiderbarChangePasswordView::OnSendCode));
    OnClick("submitButton", Bind(&SiderbarChangePasswordView::OnSubmit));
    AddGlobalEventListener(CDataConsts::KDataChangePWVerifyCode,
                           Bind(&SiderbarChangePasswordView::OnVerified));
  }

  void OnSceneShow(bool) override { _wait.Resume(); }
  void OnSceneHidden(bool) override { _wait.Pause(); }

  void OnSendCode() {
    const std::string mobile = _phone.text();
    if (!IsMobileFormat(mobile)) return Tips::Show("手机号码格式不正确!");
    if (_isUser) return SendCode(mobile);
    // A second tap while the number is being checked would text the code twice.
    if (std::exchange(_proving, true)) return;

    const auto onReply = [this, mobile](const Json& reply) {
      _proving = false;
      if (!CNetReturn::Succeeded(reply)) return;
      _isUser = json::AsBool(json::Get(reply, "data")).value_or(false);
      _isUser ? SendCode(mobile) : Tips::Show("此账号还未注册，请先注册");
    };
    const JsonObject fields{{"userMobile", mobile}, {"packageName", CApplicationConfig::o().PACKAGE_NAME}};
    CHttpManager::o().Request(CAppRequestUrlConfig::LoginResetProveUser, fields, Bind(onReply),
                              HttpMethod::Post, Busy::Shown);
  }

  void SendCode(const std::string& mobile) {
    if (_wait.running()) return;
    CDataSiderbarChangePassword::o().ChangePasswordSendCode({{"userMobile", mobile}});
    _wait.Start();
  }

  void OnSubmit() {
    const std::string code = _code.text();
    if (code.empty()) return Tips::Show("请输入验证码!");
    // The server judges the code as typed. The reset screen takes the number and code of the check that
    // answers, not those typed while it was on its way.
    const VerifiedMobile verifying{_phone.text(), code};
    if (CDataSiderbarChangePassword::o().VerifyCode({{"userMobile", verifying.mobile}, {"verifyCode", code}}))
      _verifying = verifying;
  }

  void OnVerified() { Screens::Enter(screen::CModuleLoginResetPassword, _verifying); }

  ui::Input& _phone = Child<ui::Input>("phoneNumber");
  ui::Input& _code = Child<ui::Input>("vaildCode");
  ResendWait _wait{*this, Child("sendCodeButton/code"), controller("wait"), "发送校验码"};
  // The number in the field belongs to an account.
  bool _isUser = false;
  bool _proving = false;  // The number is being checked.
  VerifiedMobile _verifying;
};

class LoginResetPasswordView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("submit", Bind(&LoginResetPasswordView::OnSubmit));
    // The model raises it only once the reply's check has passed.
    AddGlobalEventListener(CDataConsts::KDataLoginResetPassword, Bind([] {
                             Tips::Show("密码修改成功");
                             Screens::PopTo(screen::CModuleLogin);
                           }));
  }

  void InitData() override { SetText("mobileText", EnterParam<VerifiedMobile>().mobile); }

  void OnSubmit() {
    const std::string password = text("newPassword");
    if (!CheckNewPassword(password, text("confirmPassword"))) return;
    const VerifiedMobile verified = EnterParam<VerifiedMobile>();
    CDataLoginResetPassword::o().ResetPassword(
        {{"userMobile", verified.mobile}, {"newPassword", password}, {"verifyCode", verified.verifyCode}});
  }
};

}  // namespace

void BindPasswordResetScreens() {
  BindScreen<SiderbarChangePasswordView>(screen::CModuleSiderbarChangePasswrod, {"sidebar", "修改密码"});
  BindScreen<LoginResetPasswordView>(screen::CModuleLoginResetPassword, {"others", "重置密码"});
}

}  // namespace domovane
