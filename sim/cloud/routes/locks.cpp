// The lock cloud: the administrator password earns a token good for a few minutes, which every change to a
// lock's unlock passwords must carry. The passwords stay in the lock cloud, never in the records that the app
// is sent.
#include <fmt/format.h>

#include <charconv>
#include <map>

#include "platform/engine/clock.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr std::int64_t kTokenLifeMillis = 5 * 60 * 1000;
constexpr double kRelockSeconds = 5;
constexpr int kTokenRefused = 401;
constexpr int kTokenExpired = 402;

JsonObject& Lock(Call& call) {
  JsonObject* lock = call.homes().FindDevice(call.Required("deviceId"));
  if (!lock || json::Text(*lock, "e_model") != "lock_yeeuu") throw Refusal{kNotFound, "门锁不存在"};
  return *lock;
}

// Every demo lock's administrator password, and the unlock passwords that the front door starts with.
constexpr char kAdminPassword[] = "135790";
constexpr char kFrontDoorPasswords[] = R"([
  {"index": "1", "action": "0", "password": "246810", "type": "1", "timeLimit": "0", "name": "家人"},
  {"index": "2", "action": "0", "password": "1357913", "type": "2", "times": "5", "timeLimit": "0", "name": "保洁"},
  {"index": "3", "action": "1", "password": "86420975", "type": "1", "timeLimit": "1",
   "startime": "20260101080000", "endtime": "20260301200000", "name": ""}])";

// The tokens that the cloud gave out, and the passwords, by lock.
struct LockTokens {
  explicit LockTokens(Simulator&) {}
  std::map<std::string, std::string> issued;
  std::map<std::string, JsonArray> passwords;

  JsonArray& PasswordsOf(const JsonObject& lock) {
    const std::string id = json::Text(lock, "_id");
    auto found = passwords.find(id);
    if (found == passwords.end()) {
      JsonArray first = id == "front-lock" ? json::Parse(kFrontDoorPasswords)->as_array() : JsonArray{};
      found = passwords.emplace(id, std::move(first)).first;
    }
    return found->second;
  }

  void Check(const Call& call) const { Check(call.Text("deviceId"), json::Text(call.body, "token")); }
  void Check(const std::string& lockId, const std::string& token) const {
    const auto found = issued.find(lockId);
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

JsonObject& Password(JsonArray& list, const std::string& index) {
  JsonObject* row = FindPassword(list, index);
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

  // A lock that asks for the administrator password takes commands only with a good token, and locks
  // itself again a few seconds after it opens.
  sim.devices().React("lock_yeeuu", [&sim, &tokens](Order& order) {
    const std::optional<Operation> token = order.Take("token");
    const bool guarded = json::Bool(json::Object(order.device(), "props"), "needPassword");
    if (order.originUid.empty()) return;  // The lock itself.
    if (guarded) tokens.Check(order.deviceId, token ? token->text() : "");
    const std::optional<Operation> status = order.Find("status");
    if (!status || status->text() != "1") return;
    sim.After(kRelockSeconds, [&sim, mobile = order.account.mobile(), id = order.deviceId] {
      if (Account* account = sim.cloud().accounts().Find(mobile))
        sim.devices().Operate(*account, id, {Operation{.name = "status", .value = 0}});
    });
  });

  cloud.On("main.lockHandler.verifyPassword", [&tokens](Call& call) {
    Lock(call);
    if (call.Required("password") != kAdminPassword) throw Refusal{kBadRequest, "管理员密码错误"};
    std::string& token = tokens.issued[call.Text("deviceId")];
    token = fmt::format("x_{}_y", Clock::o().UnixMillis() + kTokenLifeMillis);
    call.Reply(JsonObject{{"token", token}});
  });
  cloud.On("main.lockHandler.passwordList",
           [&tokens](Call& call) { call.Reply(tokens.PasswordsOf(Lock(call))); });
  cloud.On("main.lockHandler.addPassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    JsonArray& list = tokens.PasswordsOf(lock);
    JsonObject row = AsRow(json::Object(call.body, "password"));
    row["index"] = FreeIndex(list);
    list.push_back(std::move(row));
  });
  cloud.On("main.lockHandler.delPassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    JsonArray& list = tokens.PasswordsOf(lock);
    const std::string index = call.Required("index");
    Password(list, index);
    for (auto row = list.begin(); row != list.end(); ++row)
      if (json::Text(*row, "index") == index) return void(list.erase(row));
  });
  cloud.On("main.lockHandler.lockPassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    Password(tokens.PasswordsOf(lock), call.Required("index"))["action"] = call.Required("action");
  });
  cloud.On("main.lockHandler.changePassword", [&tokens](Call& call) {
    JsonObject& lock = Lock(call);
    tokens.Check(call);
    const JsonObject& change = json::Object(call.body, "password");
    JsonObject& row = Password(tokens.PasswordsOf(lock), json::Text(change, "index"));
    for (const auto& [key, value] : AsRow(change)) {
      if (key == "index" || !change.contains(key) || change.at(key).is_null()) continue;
      row[key] = value;
    }
  });
  // A visitor's password asks for the administrator only of a lock that asks for him before it opens.
  cloud.On("main.lockHandler.cyclePassword", [&tokens](Call& call) {
    if (json::Bool(json::Object(Lock(call), "props"), "needPassword")) tokens.Check(call);
    call.Reply(JsonObject{{"password", fmt::format("{:06}", Clock::o().UnixMillis() * 7919 % 1000000)}});
  });
  cloud.On("main.lockHandler.uploadBuilding", [](Call& call) {
    if (json::Array(call.body, "apartmentList").empty()) throw Refusal{kBadRequest, "缺少房屋信息"};
  });
}

}  // namespace domovane::sim
