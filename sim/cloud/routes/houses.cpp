// Adding, renaming and removing houses, and the communities that they can lie in.
#include <fmt/format.h>

#include <algorithm>

#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kMostRoomsOfAKind = 5;

struct RoomKind {
  const char* countKey;
  const char* gridType;
  const char* name;
};

// The request's word for a room and the stored type can differ: the count under "room" makes rooms
// of type "bedroom".
constexpr RoomKind kRoomKinds[] = {
    {"hall", "hall", "客厅"},       {"room", "bedroom", "卧室"},   {"toilet", "bathroom", "卫生间"},
    {"kitchen", "kitchen", "厨房"}, {"bookroom", "study", "书房"},
};

// Every area has these.
constexpr const char* kCommunities[] = {"碧水云天", "翠湖名苑", "枫林雅居", "桂语江南",
                                        "锦绣花园", "兰亭书苑", "梧桐公馆", "香樟里",
                                        "星河湾畔", "阳光家园", "玉兰花苑", "紫金华府"};

void AddHome(Call& call) {
  // The floorName is the one field demanded; the others are copied with Text.
  JsonObject address{{"floorName", call.Required("floorName")}};
  for (const char* key : {"floorId", "homeNumber", "storey", "surname", "province", "city", "area"})
    address[key] = call.Text(key);

  Homes& homes = call.homes();
  const std::string homeId = IdOf(homes.AddHome(address));
  const std::string floorId =
      IdOf(homes.AddFloor(homeId, {{"name", json::Text(call.body, "layerName", "一楼")}, {"index", 1}}));
  for (const RoomKind& kind : kRoomKinds) {
    // A count of 7 is cut to 5. A count of zero or less adds no room, because the loop below does
    // not start.
    const int count =
        std::min(json::Int(json::Object(call.body, "homeGrids"), kind.countKey), kMostRoomsOfAKind);
    for (int number = 1; number <= count; ++number) {
      // Numbers appear when there is more than one: a single bedroom is "卧室", two are "卧室1" and
      // "卧室2".
      const std::string name = count == 1 ? kind.name : fmt::format("{}{}", kind.name, number);
      homes.AddRoom(floorId, {{"name", name}, {"gridType", kind.gridType}});
    }
  }
  // The home is fetched again by its id, so the reply holds the floor and rooms added since.
  call.Reply(homes.Home(homeId));
}

void RenameHome(Call& call) {
  JsonObject& home = call.homes().Home(call.Text("homeId"));
  if (call.Text("name").empty()) throw Refusal{kBadRequest, "名称不能为空"};
  home["floorName"] = call.Text("name");
  // Has to come after the new name is stored, since it works on the homes as they stand.
  call.homes().Relabel();
}

void RemoveHome(Call& call) {
  call.homes().Take(Level::Home, call.Text("homeId"));
}

void ListCommunities(HttpCall& call) {
  const std::string area = call.Required("area");
  JsonArray communities;
  for (const char* name : kCommunities) {
    // The size is read before the entry is added, so the ids count from 1: the first in area "A"
    // is "A-1".
    communities.push_back(
        JsonObject{{"_id", fmt::format("{}-{}", area, communities.size() + 1)}, {"name", name}});
  }
  call.Reply(std::move(communities));
}

}  // namespace

void InstallHouses(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.OnTreeEdit("main.homeHandler.addHome", AddHome);
  cloud.OnTreeEdit("main.homeHandler.editHome", RenameHome);
  cloud.OnTreeEdit("main.homeHandler.removeHome", RemoveHome);
  // A plain HTTP request and not a socket route, hence the HttpCall.
  cloud.OnHttp("getFloorList", ListCommunities);
}

}  // namespace domovane::sim
