// A new account: the number, the code texted to it, a password twice and consent. A registered user is
// signed in at once.
#include <charconv>

#include "account/model/auth.h"
#include "account/model/connect_server.h"
#include "account/model/location.h"
#include "account/model/verification.h"
#include "account/screens/code_form.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "navigation/account.h"
#include "net/http_manager.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr char kUnsteady[] = "您的网络不稳定，请重试!";

// A code is a whole number; a leading zero is not part of it.
std::optional<int> ReadCode(std::string_view text) {
  int code = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (error != std::errc() || end != text.data() + text.size() || code < 0) return std::nullopt;
  return code;
}

class LoginRegisterView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("com_content/clear", Bind([this] { _phone.SetText(""); }));
    _phone.OnChanged(Bind([this] { _isUser = true; }));
    OnClick("com_content/sendCode", Bind(&LoginRegisterView::OnSendCode));
    OnClick("com_content/submit", Bind(&LoginRegisterView::OnSubmit));
    OnClick("com_content/policy/agreeButton", Bind(&LoginRegisterView::ToggleAgreement));
    OnClick("com_content/policy/title", Bind(&LoginRegisterView::ToggleAgreement));
    OnClick("com_content/policy/link", [] { Screens::Enter(screen::CModulePolicy); });
  }

  void OnSceneShow(bool) override { _wait.Resume(); }
  void OnSceneHidden(bool) override { _wait.Pause(); }

  void ToggleAgreement() { _agreement.SetSelected(!_agreement.selected()); }

  void OnSendCode() {
    if (_wait.running()) return;
    const std::string mobile = _phone.text();
    if (!IsMobileFormat(mobile)) return Tips::Show("手机号码格式不正确!");
    if (!_isUser) return SendCode(mobile);
    // A second tap while the number is being checked would text the code twice.
    if (std::exchange(_proving, true)) return;

    const auto onReply = [this, mobile](const Json& reply) {
      _proving = false;
      if (!CNetReturn::Succeeded(reply, {.reason = true})) return Tips::Show(kUnsteady);
      _isUser = json::AsBool(json::Get(reply, "data")).value_or(false);
      if (_isUser) return Tips::Show("此手机号已经被注册，请使用其他手机号!");
      SendCode(mobile);
    };
    CHttpManager::o().Request(CAppRequestUrlConfig::LoginResetProveUser, UserFields(mobile), Bind(onReply),
                              HttpMethod::Post, Busy::Shown);
  }

  void SendCode(const std::string& mobile) {
    CDataSiderbarChangePassword::o().ChangePasswordSendCode({{"userMobile", mobile}});
    _wait.Start();
  }

  void OnSubmit() {
    if (!_agreement.selected()) return Tips::Show("请阅读并同意隐私协议");
    const std::string codeText = text("com_content/vaildCode");
    if (codeText.empty()) return Tips::Show("请输入验证码!");
    const std::optional<int> code = ReadCode(codeText);
    if (!code) return Tips::Show("验证码错误!");
    const std::string password = text("com_content/password");
    if (!CheckNewPassword(password, text("com_content/confirmPassword"))) return;

    // A second tap while the first is on its way would register the number twice, and the second refusal
    // would follow the first's success.
    if (_registering) return;
    const std::string mobile = _phone.text();
    const LocationInfo position = CModuleLocation::o().GetLastData();
    JsonObject fields = UserFields(mobile);
    fields.insert({{"password", password},
                   {"verifyCode", *code},
                   {"latitude", position.latitude},
                   {"longitude", position.longitude}});
    const auto onReply = [this, mobile, password](const Json& reply) {
      _registering = false;
      if (!CNetReturn::Succeeded(reply, {.reason = true})) return;
      Registered(mobile, password);
    };
    _registering = true;
    CHttpManager::o().Request(CAppRequestUrlConfig::httpRegister, fields, Bind(onReply), HttpMethod::Post,
                              Busy::Shown);
  }

  void Registered(const std::string& mobile, const std::string& password) {
    Tips::Show("注册成功,请登录!");
    CDataAuth::o().Register(mobile, password);
    for (const char* field : {"phoneNumber", "vaildCode", "password", "confirmPassword"})
      SetText(std::string("com_content/") + field, "");
    Screens::PopTo(screen::CModuleLogin);
    CModuleConnectServer::o().Login(mobile, password);
  }

  static JsonObject UserFields(const std::string& mobile) {
    return {{"userMobile", mobile}, {"packageName", CApplicationConfig::o().PACKAGE_NAME}};
  }

  ui::Input& _phone = Child<ui::Input>("com_content/phoneNumber");
  ui::Object& _agreement = Child("com_content/policy/agreeButton");
  ResendWait _wait{*this, Child("com_content/sendCode/title"), controller("wait"), "获取验证码"};
  // Whether the number still has to be checked against the registered ones.
  bool _isUser = true;
  bool _proving = false;      // The number is being checked.
  bool _registering = false;  // The registration is on its way.
};

}  // namespace

void BindRegistrationScreen() {
  BindScreen<LoginRegisterView>(screen::CModuleLoginRegister, {"others", "注册"});
}

}  // namespace domovane
