// Signing in, by password or by token; and the text-message codes behind a registration and a new password.
#include <fmt/format.h>

#include <map>
#include <random>

#include "base/log.h"
#include "sim/cloud/routes/person_codes.h"
#include "sim/phone/screen.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr std::size_t kMobileLength = 11;
constexpr std::size_t kShortestPassword = 8;

// The common end of both ways to sign in. The client id is stored before the user's record is
// handed to the reply, and the account is signed in last, once the reply has been filled.
void Admit(Cloud& cloud, IssuedTokens& tokens, Call& call, Account& account, const std::string& token) {
  // One token is kept for each number, so a later sign-in replaces the earlier entry.
  tokens.latest[account.mobile()] = token;
  // A call without a client id leaves the one from an earlier sign-in in place.
  if (const std::string clientId = call.Text("clientid"); !clientId.empty())
    account.user()["getiid"] = clientId;
  call.reply["token"] = token;
  call.Reply(account.user());
  cloud.SignIn(call, account);
}

// The codes that the cloud has sent by text message, one for each number, each good until the next one is
// sent or it has been used.
class TextMessages {
 public:
  // Seeding from the simulator makes the codes repeatable: the same seed and the same order of
  // requests give the same codes.
  explicit TextMessages(Simulator& sim) : _phone(sim.Get<PhoneScreen>()), _random(sim.seed()) {}

  // The text reaches the simulated phone, whichever number it went to: the user reads the code there.
  std::string Send(const std::string& mobile) {
    // Without a leading zero, since a registration sends the code as a number.
    std::string code = std::to_string(std::uniform_int_distribution(100000, 999999)(_random));
    CLog::Debug(fmt::format("The cloud texts {} the code {}", mobile, code));
    _phone.ReceiveText(fmt::format("验证码 {}", code), "用于注册账号或设置新密码，请勿告诉他人。");
    // A second request overwrites the code still waiting for that number. The move comes last
    // because the log and the phone's text still read the code above.
    return _codes[mobile] = std::move(code);
  }

  // Leaves the code in place, so the app can check it first and then register with it. An empty
  // code is refused even before the lookup counts, and a number without a code gets the same
  // answer as a wrong code.
  void Check(const std::string& mobile, const std::string& code) const {
    const auto sent = _codes.find(mobile);
    if (code.empty() || sent == _codes.end() || sent->second != code)
      throw Refusal{kBadRequest, "验证码错误"};
  }
  // Check throws on a mismatch before the erase, so a mistyped code doesn't cost the user the
  // right one.
  void Use(const std::string& mobile, const std::string& code) {
    Check(mobile, code);
    _codes.erase(mobile);
  }

  // The reference points into the map: it ends when Use erases the entry, and its text changes
  // when Send replaces the code.
  const std::string& Last(const std::string& mobile) const {
    const auto sent = _codes.find(mobile);
    if (sent == _codes.end()) throw Refusal{kNotFound, "no code waits for " + mobile};
    return sent->second;
  }

 private:
  PhoneScreen& _phone;
  std::mt19937 _random;
  std::map<std::string, std::string> _codes;
};

std::string Mobile(const Exchange& call) {
  std::string mobile = call.Text("userMobile");
  // This is true of an empty text as well, which the length test below then refuses.
  const bool digits = std::ranges::all_of(mobile, [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || mobile.size() != kMobileLength || !mobile.starts_with('1'))
    throw Refusal{kBadRequest, "手机号码格式不正确"};
  return mobile;
}

std::string NewPassword(const Exchange& call, std::string_view field) {
  std::string password = call.Text(field);
  if (password.size() < kShortestPassword) throw Refusal{kBadRequest, "密码不少于八个字符"};
  return password;
}

// The routes and the "sms" command share one TextMessages, so the code that "sendVerify" makes is
// the one that "register" and "resetPassword" use up and that the command shows.
void InstallRegistration(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  auto& texts = sim.Get<TextMessages>();

  cloud.OnHttp("proveUser",
               [&cloud](HttpCall& call) { call.Reply(cloud.accounts().Find(Mobile(call)) != nullptr); });
  cloud.OnHttp("sendVerify", [&texts](HttpCall& call) {
    texts.Send(Mobile(call));
    call.Reply("验证码已发送");
  });
  cloud.OnHttp("verifyCodeYz",
               [&texts](HttpCall& call) { texts.Check(Mobile(call), call.Text("verifyCode")); });

  cloud.OnHttp("register", [&cloud, &texts](HttpCall& call) {
    const std::string mobile = Mobile(call);
    const std::string password = NewPassword(call, "password");
    if (cloud.accounts().Find(mobile)) throw Refusal{kConflict, "此手机号已经被注册，请使用其他手机号!"};
    // The code is used up only after the number, the password and the existing accounts have been
    // checked, so a refusal for one of those leaves it good for another try.
    texts.Use(mobile, call.Text("verifyCode"));
    cloud.accounts().Add(mobile, password);
  });

  cloud.OnHttp("resetPassword", [&cloud, &texts](HttpCall& call) {
    const std::string mobile = Mobile(call);
    const std::string password = NewPassword(call, "newPassword");
    Account* account = cloud.accounts().Find(mobile);
    if (!account) throw Refusal{kNotFound, "此账号还未注册，请先注册"};
    // As in a registration, the code is spent last, just before the password changes.
    texts.Use(mobile, call.Text("verifyCode"));
    account->SetPassword(password);
  });

  // Once a code has been used, the command refuses with "not found", just as for a number that was
  // never texted.
  sim.commands().Add("sms", "MOBILE", "the code last texted to a number",
                     [&texts](const Words& arguments) -> JsonObject {
                       return {{"mobile", arguments[0]}, {"code", texts.Last(arguments[0])}};
                     });
}

}  // namespace

void InstallLogin(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  IssuedTokens& tokens = sim.Get<IssuedTokens>();

  cloud.OnWithoutLogin("connector.userEntryHandler.login", [&cloud, &tokens](Call& call) {
    Account* account = cloud.accounts().Find(call.Text("mobile"));
    // An unknown number and a wrong password get the same refusal. A token is issued only past
    // this point.
    if (!account || !account->HasPassword(call.Text("password")))
      throw Refusal{kUnauthorized, "手机号或密码错误"};
    Admit(cloud, tokens, call, *account, account->IssueToken());
  });

  cloud.OnWithoutLogin("connector.userEntryHandler.auth", [&cloud, &tokens](Call& call) {
    const std::string token = call.Text("token");
    Account* account = cloud.accounts().FindByToken(token);
    if (!account) throw Refusal{kUnauthorized, "登录已过期，请重新登录"};
    // The token that the app presented is kept and sent back; only a sign-in by password issues a
    // new one.
    Admit(cloud, tokens, call, *account, token);
  });

  InstallRegistration(sim);
}

}  // namespace domovane::sim
