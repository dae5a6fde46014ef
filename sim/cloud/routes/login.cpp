// Signing in, by password or by token.
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

void Admit(Cloud& cloud, Call& call, Account& account, const std::string& token) {
  if (const std::string clientId = call.Text("clientid"); !clientId.empty())
    account.user()["getiid"] = clientId;
  call.reply["token"] = token;
  call.Reply(account.user());
  cloud.SignIn(call, account);
}

}  // namespace

void InstallLogin(Simulator& sim) {
  Cloud& cloud = sim.cloud();

  cloud.OnWithoutLogin("connector.userEntryHandler.login", [&cloud](Call& call) {
    Account* account = cloud.accounts().Find(call.Text("mobile"));
    if (!account || !account->HasPassword(call.Text("password")))
      throw Refusal{kUnauthorized, "手机号或密码错误"};
    Admit(cloud, call, *account, account->IssueToken());
  });

  cloud.OnWithoutLogin("connector.userEntryHandler.auth", [&cloud](Call& call) {
    const std::string token = call.Text("token");
    Account* account = cloud.accounts().FindByToken(token);
    if (!account) throw Refusal{kUnauthorized, "登录已过期，请重新登录"};
    Admit(cloud, call, *account, token);
  });

  // The app asks at each login. An answer without a "url" says that the edition has no shop.
  cloud.OnHttp("getShopAddr", [](HttpCall&) {});
}

}  // namespace domovane::sim
