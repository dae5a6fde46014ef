// The lock cloud: the administrator password earns a token good for a few minutes, which every change to a
// lock's unlock passwords must carry. A lock's passwords and its administrator password live in its record.
#include <fmt/format.h>

#include <charconv>
#include <map>

#include "platform/engine/clock.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr std::int64_t kTokenLifeMillis = 5 * 60 * 1000;
constexpr int kTokenRefused = 401;
constexpr int kTokenExpired = 402;

JsonObject& Lock(Call& call) {
  JsonObject* lock = call.homes().FindDevice(call.Required("deviceId"));
  if (!lock || json::Text(*lock, "e_model") != "lock_yeeuu") throw Refusal{kNotFound, "门锁不存在"};
  return *lock;
}

JsonArray& PasswordsOf(JsonObject& lock) {
  Json& list = lock["lockPasswords"];
  if (!list.is_array()) list = JsonArray{};
  return list.as_array();
}

// The tokens that the cloud gave out, by lock.
struct LockTokens {
  explicit LockTokens(Simulator&) {}
  std::map<std::string, std::string> issued;

  void Check(const Call& call) const {
    const std::string token = json::Text(call.body, "token");
    const auto found = issued.find(call.Text("deviceId"));
    if (token.empty() || found == issued.end() || found->second != token)
      throw Refusal{kTokenRefused, "请先验证管理员密码"};
    const std::string_view expiry = std::string_view(token).substr(2, token.rfind('_') - 2);
    std::int64_t until = 0;
    std::from_chars(expiry.data(), expiry.data() + expiry.size(), until);
    if (until <= Clock::o().UnixMillis()) throw Refusal{kTokenExpired, "管理员验证已过期"};
  }
};

JsonObject* FindPassword(JsonArray& list, const std::string& index) {
  for (Json& row : list)
    if (row.is_object() && json::Text(row, "index") == index) return &row.as_object();
  return nullptr;
}

JsonObject& Password(JsonObject& lock, const std::string& index) {
  JsonObject* row = FindPassword(PasswordsOf(lock), index);
  if (!row) throw Refusal{kNotFound, "密码不存在"};
  return *row;
}

// Every field as text, and those that a row must have filled in.
JsonObject AsRow(const JsonObject& given) {
  JsonObject row{{"index", ""}, {"action", "0"}, {"timeLimit", "0"}};
  for (const auto& member : given) {
    if (member.value().is_null()) continue;
    row[member.key()] = json::AsText(member.value()).value_or("");
  }
  return row;
}

std::string FreeIndex(JsonArray& list) {
  for (int index = 1;; ++index)
    if (!FindPassword(list, std::to_string(index))) return std::to_string(index);
}

}  // namespace

void InstallLocks(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  LockTokens& tokens = sim.Get<LockTokens>();

  cloud.On("main.lockHandler.verifyPassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    if (call.Required("password") != json::Text(lock, "adminPassword"))
      throw Refusal{kBadRequest, "管理员密码错误"};
    std::string& token = tokens.issued[call.Text("deviceId")];
    token = fmt::format("x_{}_y", Clock::o().UnixMillis() + kTokenLifeMillis);
    call.Reply(JsonObject{{"token", token}});
  });
  cloud.On("main.lockHandler.passwordList", [](Call& call) { call.Reply(PasswordsOf(Lock(call))); });
  cloud.On("main.lockHandler.addPassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    JsonArray& list = PasswordsOf(lock);
    JsonObject row = AsRow(json::Object(call.body, "password"));
    row["index"] = FreeIndex(list);
    list.push_back(std::move(row));
  });
  cloud.On("main.lockHandler.delPassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    JsonArray& list = PasswordsOf(lock);
    const std::string index = call.Required("index");
    Password(lock, index);
    for (auto row = list.begin(); row != list.end(); ++row)
      if (json::Text(*row, "index") == index) return void(list.erase(row));
  });
  cloud.On("main.lockHandler.lockPassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    Password(lock, call.Required("index"))["action"] = call.Required("action");
  });
  cloud.On("main.lockHandler.changePassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    const JsonObject& change = json::Object(call.body, "password");
    JsonObject& row = Password(lock, json::Text(change, "index"));
    for (const auto& [key, value] : AsRow(change)) {
      if (key == "index" || !change.contains(key) || change.at(key).is_null()) continue;
      row[key] = value;
    }
  });
  cloud.On("main.lockHandler.cyclePassword", [&tokens](Call& call) {
    Lock(call);
    tokens.Check(call);
    call.Reply(JsonObject{{"password", fmt::format("{:06}", Clock::o().UnixMillis() * 7919 % 1000000)}});
  });
  cloud.On("main.lockHandler.uploadBuilding", [](Call& call) {
    if (json::Array(call.body, "apartmentList").empty()) throw Refusal{kBadRequest, "缺少房屋信息"};
  });
}

}  // namespace domovane::sim
