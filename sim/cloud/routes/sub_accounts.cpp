// Accounts related as a main account and its sub accounts. An account joins another by the person code that
// the other shows, signed with that one's login token and good for twenty minutes; joining drops its own
// homes, and from then on it is pushed its main account's. Leaving makes it an account of its own, without a
// home.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/crypto/crypto.h"
#include "platform/engine/clock.h"
#include "sim/cloud/routes/person_codes.h"
#include "sim/demo/demo.h"
#include "sim/phone/camera.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr std::int64_t kCodeLifeMillis = 20 * 60 * 1000;

// Each list holds mobile numbers: a main account's "sons", and a sub account's one "parent".
std::string ParentOf(Account& account) {
  const JsonArray& parent = account.List("parent");
  return parent.empty() || !parent.front().is_string() ? "" : std::string(parent.front().as_string());
}

Account& MainOf(Cloud& cloud, Account& account) {
  Account* parent = cloud.accounts().Find(ParentOf(account));
  return parent ? *parent : account;
}

// A sub account sees the homes of its main account, whose number the app takes as their owner's.
void PushHomeInfo(Cloud& cloud, Account& account) {
  Account& main = MainOf(cloud, account);
  cloud.Push(account, "onHomeInfo", JsonObject{{"uid", main.mobile()}, {"homes", main.homes().all()}});
}

JsonObject Row(Account& account) {
  return {{"username", json::Text(account.user(), "username")},
          {"avatar", json::Text(account.user(), "avatar")},
          {"mobile", account.mobile()}};
}

std::string Sign(std::string_view mobile, std::string_view time, std::string_view token) {
  return crypto::Md5(fmt::format("{}{}{}", mobile, time, token));
}

// Checks the code that `joining` scanned, and names the account that showed it.
Account& Shower(Cloud& cloud, const IssuedTokens& tokens, const Call& call, const Account& joining) {
  const std::string mobile = call.Required("mobile");
  const std::string time = call.Required("time");
  Account* shower = cloud.accounts().Find(mobile);
  const auto token = tokens.latest.find(mobile);
  if (!shower || token == tokens.latest.end() || call.Required("sign") != Sign(mobile, time, token->second))
    throw Refusal{kBadRequest, "二维码无效"};
  std::int64_t until = 0;
  const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), until);
  if (error != std::errc() || end != time.data() + time.size() || until < Clock::o().UnixMillis())
    throw Refusal{kBadRequest, "二维码已过期，请对方刷新后重试"};
  if (shower->mobile() == joining.mobile()) throw Refusal{kBadRequest, "不能绑定自己的账号"};
  if (!ParentOf(*shower).empty()) throw Refusal{kBadRequest, "对方是子账户，不能再绑定"};
  return *shower;
}

void InstallPersonCodes(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  IssuedTokens& tokens = sim.Get<IssuedTokens>();
  PhoneCamera& camera = sim.Get<PhoneCamera>();

  sim.commands().Add(
      "person code", "MOBILE [expired|forged]",
      "holds an account's person code before the camera: good, out of date, or signed with another token",
      [&cloud, &tokens, &camera](const Words& words) -> JsonObject {
        Account* account = cloud.accounts().Find(words.at(0));
        if (!account) throw Refusal{kNotFound, "no account " + words[0]};
        std::string& token = tokens.latest[account->mobile()];
        if (token.empty()) token = account->IssueToken();
        const std::string kind = words.size() > 1 ? words[1] : "";
        const std::int64_t now = Clock::o().UnixMillis();
        const std::string time = std::to_string(kind == "expired" ? now - 1000 : now + kCodeLifeMillis);
        const std::string sign = Sign(account->mobile(), time, kind == "forged" ? "another-token" : token);
        std::string code =
            fmt::format(R"({{"mobile":"{}","time":"{}","sign":"{}"}})", account->mobile(), time, sign);
        camera.Show(code);
        return {{"code", std::move(code)}};
      });

  cloud.On("connector.userEntryHandler.addSonAccount", [&cloud, &tokens](Call& call) {
    Account& joining = call.account();
    if (!ParentOf(joining).empty()) throw Refusal{kBadRequest, "该账号已经是子账户"};
    if (!joining.List("sons").empty()) throw Refusal{kBadRequest, "该账号已有子账户，不能绑定"};
    Account& shower = Shower(cloud, tokens, call, joining);
    joining.homes().all().clear();
    joining.List("parent") = JsonArray{Json(shower.mobile())};
    shower.List("sons").push_back(Json(joining.mobile()));
    PushHomeInfo(cloud, joining);
  });

  cloud.On("connector.userEntryHandler.removeSonAccount", [&cloud](Call& call) {
    Account& leaving = call.account();
    Account* parent = cloud.accounts().Find(ParentOf(leaving));
    if (!parent) throw Refusal{kBadRequest, "该账号不是子账户"};
    JsonArray& sons = parent->List("sons");
    const Json mobile(leaving.mobile());
    JsonArray kept;
    for (const Json& son : sons) {
      if (son != mobile) kept.push_back(son);
    }
    sons = std::move(kept);
    leaving.List("parent").clear();
    PushHomeInfo(cloud, leaving);
  });

  cloud.On("main.userHandler.associatedAccount", [&cloud](Call& call) {
    Account& main = MainOf(cloud, call.account());
    JsonArray sons;
    for (const Json& mobile : main.List("sons")) {
      if (Account* son =
              mobile.is_string() ? cloud.accounts().Find(std::string(mobile.as_string())) : nullptr)
        sons.push_back(Row(*son));
    }
    call.Reply(JsonObject{{"parent", Row(main)}, {"sons", std::move(sons)}});
  });

  // After the own homes that every login pushes, a sub account is told of its main account's.
  cloud.OnLogin([&cloud](Account& account) {
    if (!ParentOf(account).empty()) PushHomeInfo(cloud, account);
  });

  if (!cloud.accounts().Find(demo::kFamilyMobile)) demo::AddFamilyAccount(cloud.accounts());
}

}  // namespace

void InstallSubAccounts(Simulator& sim) {
  InstallPersonCodes(sim);
}

}  // namespace domovane::sim
