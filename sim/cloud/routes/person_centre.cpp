// The personal centre: the user's nickname, password and picture, the address of a home, the one name of a
// school's homes, and feedback about a device.
#include "base/text.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr std::size_t kShortestPassword = 8;
constexpr int kLongestAddressPart = 5;

Account& ByMobile(Cloud& cloud, const HttpCall& call, std::string_view field) {
  Account* account = cloud.accounts().Find(call.Required(field));
  if (!account) throw Refusal{kNotFound, "用户不存在"};
  return *account;
}

}  // namespace

void InstallPersonCentre(Simulator& sim) {
  Cloud& cloud = sim.cloud();

  cloud.On("main.userHandler.setNickName",
           [](Call& call) { call.account().user()["username"] = call.Required("nickname"); });

  cloud.On("main.userHandler.updatePassword", [](Call& call) {
    Account& account = call.account();
    if (!account.HasPassword(call.Text("oldPassword"))) throw Refusal{kBadRequest, "原密码错误"};
    const std::string password = call.Text("newPassword");
    if (password.size() < kShortestPassword) throw Refusal{kBadRequest, "密码不少于八个字符"};
    account.SetPassword(password);
  });

  cloud.OnTreeEdit("main.homeHandler.updateHomeInfo", [](Call& call) {
    JsonObject& home = call.homes().Home(call.Required("homeId"));
    for (const char* part : {"surname", "storey", "homeNumber"}) {
      const std::string value = call.Required(part);
      if (text::Length(value) > kLongestAddressPart) throw Refusal{kBadRequest, "长度超过5位"};
    }
    for (const char* part : {"surname", "storey", "homeNumber"}) home[part] = call.Text(part);
    // A community comes with all of its place, or not at all.
    if (call.body.contains("floorName")) {
      for (const char* part : {"province", "city", "area", "areaId", "floorId", "floorName"})
        home[part] = call.Text(part);
    }
  });

  cloud.On("main.homeHandler.getFullHomesName", [](Call& call) {
    const JsonArray& name = call.account().List("fullHomesName");
    call.Reply(JsonObject{{"name", name.empty() ? Json("") : name.front()}});
  });
  cloud.On("main.homeHandler.setFullHomesName",
           [](Call& call) { call.account().List("fullHomesName") = JsonArray{Json(call.Required("name"))}; });

  cloud.OnHttp("savefeeback", [&cloud](HttpCall& call) {
    Account& account = ByMobile(cloud, call, "uid");
    account.List("feedback")
        .push_back(JsonObject{{"deviceid", call.Text("deviceid")}, {"content", call.Required("content")}});
    cloud.Changed();
  });
}

// The app names the account by its number alone when it registers a stored picture as its avatar.
void RegisterAvatar(Cloud& cloud, HttpCall& call) {
  ByMobile(cloud, call, "mobile").user()["avatar"] = call.Required("avatar");
  cloud.Changed();
}

}  // namespace domovane::sim
