// The floors and rooms of a house.
#include "sim/cloud/routes/recycle_bin.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

void AddFloor(Call& call) {
  const int index = json::Int(call.body, "index");
  for (const JsonObject& floor : Children(call.homes().Home(call.Text("homeId")), "layers")) {
    if (json::Int(floor, "index") == index) throw Refusal{kConflict, "该楼层已存在"};
  }
  call.Reply(
      call.homes().AddFloor(call.Text("homeId"), {{"name", call.Required("layerName")}, {"index", index}}));
}

void RefuseTakenName(JsonObject& floor, const std::string& name) {
  for (const JsonObject& room : Children(floor, "homeGrids")) {
    if (json::Text(room, "name") == name) throw Refusal{kConflict, "该楼层已有同名房间"};
  }
}

void AddRoom(Call& call) {
  const std::string name = call.Required("name");
  RefuseTakenName(call.homes().Floor(call.Text("layerId")), name);
  call.Reply(
      call.homes().AddRoom(call.Text("layerId"), {{"name", name}, {"gridType", call.Required("gridType")}}));
}

void RenameRoom(Call& call) {
  const Place room = call.homes().Locate(Level::Room, call.Text("gridId"));
  const std::string name = call.Required("name");
  RefuseTakenName(*room.floor, name);
  (*room.record)["name"] = name;
  call.homes().Relabel();
}

void EmptyRoom(Account& account, const JsonObject& room) {
  for (const Json& device : JsonArray(json::Array(room, "devices"))) {
    // A light goes with its panel, and may be gone by its turn.
    const std::string id = json::Text(device, "_id");
    if (account.homes().FindDevice(id)) MoveToRecycleBin(account, id);
  }
}

void RemoveRoom(Call& call) {
  EmptyRoom(call.account(), call.homes().Room(call.Text("homeGridId")));
  call.homes().Take(Level::Room, call.Text("homeGridId"));
}

void RemoveFloor(Call& call) {
  for (const JsonObject& room : Children(call.homes().Floor(call.Text("layerId")), "homeGrids"))
    EmptyRoom(call.account(), room);
  call.homes().Take(Level::Floor, call.Text("layerId"));
}

}  // namespace

void InstallRooms(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.OnTreeEdit("main.homeHandler.addLayer", AddFloor);
  cloud.OnTreeEdit("main.homeHandler.removeLayer", RemoveFloor);
  cloud.OnTreeEdit("main.homeHandler.addGrid", AddRoom);
  cloud.OnTreeEdit("main.homeHandler.updateGridName", RenameRoom);
  cloud.OnTreeEdit("main.homeHandler.removeGrid", RemoveRoom);
}

}  // namespace domovane::sim
