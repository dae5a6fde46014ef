// A home of any size, for benchmarks.
#include <fmt/format.h>

#include "sim/cloud/homes.h"
#include "sim/demo/demo.h"

namespace domovane::sim::demo {
namespace {

// With ten, the room's part of a name fits its two digits, 01 to 10.
constexpr int kRoomsPerFloor = 10;

struct Kind {
  const char* name;
  const char* type;
  const char* model;
};

// All of these can be switched from their rows and need no parent.
constexpr Kind kKinds[] = {
    {"灯", "light", "light_irkukong"},
    {"空调", "aircondition", "aircondition_irkukong"},
    {"插座", "plug", "plug_ha"},
    {"电视", "television", "television_irkukong"},
    {"窗帘", "curtain", "curtain_sp"},
    {"风扇", "fan", "fan_irkukong"},
    {"浴霸", "bathHeater", "bathHeater_nuvrel"},
};

// Both loops below take the id from here, so the devices find the rooms.
std::string RoomId(int room) {
  return fmt::format("large-room-{}", room);
}

}  // namespace

// `rooms` must be at least 1 if there are devices, as their loop divides by it. The ids are the
// same on each call, which works because the old homes are cleared first.
std::string MakeLargeHome(Homes& homes, int devices, int rooms) {
  const std::string homeId = "large-home";
  homes.all().clear();
  homes.AddHome({{"_id", homeId},
                 {"floorName", "云栖酒店"},
                 {"surname", "1"},
                 {"storey", "1"},
                 {"homeNumber", "1"},
                 {"province", "浙江省"},
                 {"city", "杭州市"},
                 {"area", "西湖区"}});

  for (int room = 0; room < rooms; ++room) {
    // Room 23 is on floor 3 and is named "304": 23 / 10 + 1 and 23 % 10 + 1.
    const int floor = room / kRoomsPerFloor + 1;
    const std::string floorId = fmt::format("large-floor-{}", floor);
    // The first room of each ten brings its floor and the floor's hub, before any room is put
    // there.
    if (room % kRoomsPerFloor == 0) {
      homes.AddFloor(homeId, {{"_id", floorId}, {"name", fmt::format("{}楼", floor)}, {"index", floor}});
      homes.SetHub(floorId, {});
    }
    const std::string name = fmt::format("{}{:02}", floor, room % kRoomsPerFloor + 1);
    homes.AddRoom(floorId, {{"_id", RoomId(room)}, {"name", name}, {"gridType", "bedroom"}});
    homes.SetUnit(RoomId(room), {});
  }

  // Deals the devices out in turn, so rooms differ by one device at most. With 3 rooms, device 7
  // goes to room 1 as its third device, a plug that is off.
  for (int device = 0; device < devices; ++device) {
    const int positionInRoom = device / rooms;
    // The kind follows the place in the room, not the device's number; otherwise 7 rooms would
    // each get one kind alone.
    const Kind& kind = kKinds[positionInRoom % std::ssize(kKinds)];
    homes.AddDevice(RoomId(device % rooms), {{"_id", fmt::format("large-device-{}", device)},
                                             {"e_name", fmt::format("{} {}", kind.name, device + 1)},
                                             {"e_type", kind.type},
                                             {"e_model", kind.model},
                                             {"props", JsonObject{{"status", device % 3 == 0 ? "1" : "0"}}}});
  }
  return homeId;
}

}  // namespace domovane::sim::demo
