// The commands that play the part of the hardware.
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// Maps each id to a readable path of home, room and device. A record without an "e_name" ends at
// the room, so the second demo account's living room reads "妈妈家/客厅".
JsonObject List(Homes& homes, Level level) {
  JsonObject names;
  homes.ForEach(level, [&](const Place& place) {
    // A place that has no room is named by its floor.
    const std::string room = place.room ? json::Text(*place.room, "name") : json::Text(*place.floor, "name");
    const std::string name = json::Text(*place.record, "e_name");
    names[IdOf(*place.record)] =
        json::Text(*place.home, "floorName") + "/" + room + (name.empty() ? "" : "/" + name);
  });
  return names;
}

}  // namespace

// Handlers here index their arguments directly, because the table has checked the number against
// the usage text. Those that change the homes themselves call PushTree afterwards, so that what is
// sent out is the new state.
void InstallDeviceCommands(Simulator& sim) {
  Commands& commands = sim.commands();

  commands.Add("device list", "", "the ids of all rooms, hubs, units and devices", [&sim](const Words&) {
    // Looked up on each run, not when the command is added, so the list shows the homes as they
    // are now.
    Homes& homes = sim.homes();
    return JsonObject{{"rooms", List(homes, Level::Room)},
                      {"hubs", List(homes, Level::Hub)},
                      {"units", List(homes, Level::Unit)},
                      {"devices", List(homes, Level::Device)}};
  });
  commands.Add("device show", "ID", "a device's record", [&sim](const Words& arguments) {
    return JsonObject{{"device", sim.homes().Device(arguments[0])}};
  });
  commands.AddAction("device set", "ID NAME VALUE [MOBILE]",
                     "changes a property at the device, or as that user", [&sim](const Words& arguments) {
                       // VALUE goes in as a JSON string, so 1 becomes "1", the form that the
                       // devices' reactions compare with. Without MOBILE the origin is empty,
                       // which stands for a change made at the device.
                       sim.devices().Operate(sim.account(), arguments[0],
                                             {{.name = arguments[1], .value = Json(arguments[2])}},
                                             arguments.size() > 3 ? arguments[3] : "");
                     });
  commands.AddAction(
      "device offline", "ID", "takes a device, a hub or a unit off the network",
      [&sim](const Words& arguments) { sim.devices().SetOnline(sim.account(), arguments[0], false); });
  commands.AddAction("device online", "ID", "brings it back", [&sim](const Words& arguments) {
    sim.devices().SetOnline(sim.account(), arguments[0], true);
  });
  commands.Add("device add", "ROOM JSON", "puts a device with these members into a room",
               [&sim](const Words& arguments) {
                 const Json fields = JsonArgument(arguments[1]);
                 // JsonArgument takes any JSON, a number or an array too, while get_object below
                 // needs an object.
                 if (!fields.is_object()) throw Refusal{kBadRequest, "a device is a JSON object"};
                 // The id is read from the record that was added, not from the JSON that was
                 // typed.
                 const std::string id = IdOf(sim.homes().AddDevice(arguments[0], fields.get_object()));
                 sim.cloud().PushTree(sim.account());
                 return JsonObject{{"id", id}};
               });
  commands.AddAction("device remove", "ID", "removes a device, as from another phone",
                     [&sim](const Words& arguments) {
                       // The record that Take hands back is dropped, which is what removes the
                       // device.
                       sim.homes().Take(Level::Device, arguments[0]);
                       sim.cloud().PushTree(sim.account());
                     });
  commands.Add("home large", "DEVICES ROOMS", "replaces the account's homes by one of that size",
               [&sim](const Words& arguments) {
                 // The range is checked before the cast, so the number fits an int; a fraction is
                 // cut off, 2.9 giving 2.
                 const auto devices = static_cast<int>(NumberArgument(arguments[0], 0, 10000));
                 // Starts at 1 because MakeLargeHome divides by the number of rooms. Devices may
                 // be 0, which gives empty rooms.
                 const auto rooms = static_cast<int>(NumberArgument(arguments[1], 1, 500));
                 // All homes of the account are lost here, not just an earlier large one.
                 const std::string id = demo::MakeLargeHome(sim.homes(), devices, rooms);
                 sim.cloud().PushTree(sim.account());
                 return JsonObject{{"id", id}};
               });
}

}  // namespace domovane::sim
