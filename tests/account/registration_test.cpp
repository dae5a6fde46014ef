// A new account, and a new password for a forgotten one: both prove the number by a texted code.
#include "account/model/auth.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using sim::demo::kMobile;
using sim::demo::kPassword;

constexpr char kNewMobile[] = "13912345678";

class Registration : public Journey {
 protected:
  std::string TextedCode(std::string_view mobile) {
    return json::Text(Sim(fmt::format("sms {}", mobile)), "code");
  }

  // The code as the user reads it, off the phone's notice of the text message at the top of the screen.
  std::string CodeOnThePhone() {
    Until("appName");
    EXPECT_EQ(TextOf("appName"), "短信");
    const std::string heading = TextOf("content/title");
    constexpr std::string_view kHeading = "验证码 ";
    EXPECT_TRUE(heading.starts_with(kHeading)) << heading;
    return heading.substr(std::min(heading.size(), kHeading.size()));
  }

  void FillPasswords(std::string_view password, std::string_view confirmation) {
    Type("com_content/password", password);
    Type("com_content/confirmPassword", confirmation);
  }
};

TEST_F(Registration, ATextedCodeMakesAnAccountAndSignsItIn) {
  Start();
  Tap("register");
  UntilScreen(screen::CModuleLoginRegister);

  Type("phoneNumber", kMobile);
  Tap("sendCode");
  EXPECT_TRUE(Shows("text=此手机号已经被注册，请使用其他手机号!"));
  EXPECT_TRUE(cloud().Requests("sendVerify").empty());
  Wait(3);  // The toast goes before the page is pictured again.

  Type("phoneNumber", kNewMobile);
  Tap("sendCode");
  EXPECT_EQ(cloud().LastRequest("proveUser"),
            json::Parse(fmt::format(R"({{"userMobile": "{}", "packageName": "ravendo"}})", kNewMobile)));
  EXPECT_EQ(cloud().LastRequest("sendVerify"), cloud().LastRequest("proveUser"));
  EXPECT_EQ(TextOf("sendCode/title"), "等待 46");
  Shot("CModuleLoginRegister-waiting");
  // The phone shows the code that the cloud texted, and lets the form be used underneath meanwhile.
  const std::string code = CodeOnThePhone();
  EXPECT_EQ(code, TextedCode(kNewMobile));

  // Consent comes before everything else, and the form is checked before anything is sent.
  Type("vaildCode", "123456");
  FillPasswords("secret12", "secret12");
  Tap("submit");
  EXPECT_TRUE(Shows("text=请阅读并同意隐私协议"));
  Tap("agreeButton");
  const std::vector<std::pair<std::array<std::string_view, 3>, std::string_view>> refusals = {
      {{"", "secret12", "secret12"}, "请输入验证码!"},
      {{"123456", "", "secret12"}, "密码不能为空!"},
      {{"123456", "secret1", "secret1"}, "密码不少于八个字符!"},
      {{"123456", "secret12", "secret13"}, "两次输入密码不一致!"},
  };
  for (const auto& [fields, tip] : refusals) {
    Type("vaildCode", fields[0]);
    FillPasswords(fields[1], fields[2]);
    Tap("submit");
    EXPECT_TRUE(Shows(fmt::format("text={}", tip))) << tip;
  }
  EXPECT_TRUE(cloud().Requests("register").empty());

  Type("vaildCode", code);
  FillPasswords("secret12", "secret12");
  Tap("submit");
  UntilScreen(screen::CModuleSwicthAccountTypeView);
  const Json sent = cloud().LastRequest("register");
  EXPECT_EQ(json::Text(sent, "userMobile"), kNewMobile);
  EXPECT_EQ(json::Text(sent, "password"), "secret12");
  EXPECT_EQ(json::Text(sent, "verifyCode"), code);
  EXPECT_TRUE(json::Get(sent, "latitude").is_string());
  EXPECT_EQ(json::Text(cloud().LastRequest("login"), "mobile"), kNewMobile);
  EXPECT_EQ(CDataAuth::o().mobile(), kNewMobile);
}

TEST_F(Registration, TheWaitForAnotherCodeRunsOnBehindOtherScreens) {
  Start();
  Tap("register");
  Type("phoneNumber", kNewMobile);
  Tap("sendCode");
  Tap("sendCode");
  EXPECT_EQ(cloud().Requests("sendVerify").size(), 1U);

  EXPECT_TRUE(Shows("appName"));

  Tap("link");
  UntilScreen(screen::CModulePolicy);
  Wait(10);
  EXPECT_FALSE(Shows("appName"));  // The phone's notice goes by itself.
  Tap("back_btn");
  UntilScreen(screen::CModuleLoginRegister);
  const std::string left = TextOf("sendCode/title");
  ASSERT_TRUE(left.starts_with("等待 ")) << left;
  EXPECT_NEAR(std::stoi(left.substr(std::string_view("等待 ").size())), 36, 2);

  Wait(36);
  EXPECT_EQ(TextOf("sendCode/title"), "获取验证码");
  Shot("CModuleLoginRegister-ready");
  // The number was found free, so the next code goes without asking again.
  Tap("sendCode");
  EXPECT_EQ(cloud().Requests("sendVerify").size(), 2U);
  EXPECT_EQ(cloud().Requests("proveUser").size(), 1U);
}

TEST_F(Registration, AForgottenPasswordIsReplacedAfterTheCodeIsChecked) {
  Start();
  Tap("forgetPassword");
  UntilScreen(screen::CModuleSiderbarChangePasswrod);

  Type("phoneNumber", "2391234567");
  Tap("sendCodeButton");
  EXPECT_TRUE(Shows("text=手机号码格式不正确!"));
  Type("phoneNumber", kNewMobile);
  Tap("sendCodeButton");
  EXPECT_TRUE(Shows("text=此账号还未注册，请先注册"));
  Wait(3);  // The toasts go before the page is pictured.

  Type("phoneNumber", kMobile);
  Tap("sendCodeButton");
  EXPECT_EQ(TextOf("sendCodeButton/code"), "等待 46");
  Shot("CModuleSiderbarChangePasswrod-waiting");
  // A tap puts the phone's notice away.
  const std::string code = CodeOnThePhone();
  EXPECT_EQ(code, TextedCode(kMobile));
  Tap("closeButton");
  EXPECT_FALSE(Shows("appName"));
  // A changed number is checked again, even while no other code may be sent.
  Type("phoneNumber", "13800138001");
  Tap("sendCodeButton");
  EXPECT_TRUE(Shows("text=此账号还未注册，请先注册"));
  Type("phoneNumber", kMobile);
  Tap("sendCodeButton");
  EXPECT_EQ(cloud().Requests("proveUser").size(), 4U);
  EXPECT_EQ(cloud().Requests("sendVerify").size(), 1U);

  Tap("submitButton");
  EXPECT_TRUE(Shows("text=请输入验证码!"));
  Type("vaildCode", "000000");
  Tap("submitButton");
  EXPECT_TRUE(Shows("text=验证码错误"));

  Wait(3);  // for the tips to go
  Type("vaildCode", code);
  Tap("submitButton");
  UntilScreen(screen::CModuleLoginResetPassword);
  EXPECT_EQ(TextOf("mobileText"), kMobile);
  Type("newPassword", "renewed12");
  Type("confirmPassword", "renewed13");
  Tap("submit");
  EXPECT_TRUE(Shows("text=两次输入密码不一致!"));
  Type("confirmPassword", "renewed12");
  Tap("submit");
  UntilScreen(screen::CModuleLogin);
  EXPECT_TRUE(Shows("text=密码修改成功"));

  SubmitLogin(kMobile, kPassword);
  Until("text=手机号或密码错误");
  Tap("confirmButton");
  Type("passwordText", "renewed12");
  Tap("loginButton");
  UntilScreen(screen::CModuleMainIndex);
}

}  // namespace
}  // namespace domovane
