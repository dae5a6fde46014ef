// One account's tree of homes, floors, rooms, hubs, units and devices, kept in the shape it has on the wire.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/json.h"

namespace domovane::sim {

enum class Level { Home, Floor, Room, Hub, Unit, Device };

// A record and what it lies in; the levels below its own are null.
struct Place {
  JsonObject* record = nullptr;
  JsonObject* home = nullptr;
  JsonObject* floor = nullptr;
  JsonObject* room = nullptr;
  JsonArray* siblings = nullptr;  // null for a hub or a unit
};

// Records may be edited in place. A reference holds until a record is added to or taken from its list,
// so keep ids across such changes and across frames.
class Homes {
 public:
  // `stored` is what Stored() gave; new ids begin with `idPrefix`.
  Homes(std::string idPrefix, const JsonObject& stored);
  JsonObject Stored() const;
  // Stored() as text at the end of `out`, without a copy of the tree.
  void AppendStored(std::string& out) const;

  JsonArray& all() { return _homes; }
  std::string NewId();

  std::optional<Place> Find(Level level, const std::string& id);
  JsonObject* FindDevice(const std::string& id);

  // These refuse an unknown id.
  Place Locate(Level level, const std::string& id);
  JsonObject& Home(const std::string& id) { return *Locate(Level::Home, id).record; }
  JsonObject& Floor(const std::string& id) { return *Locate(Level::Floor, id).record; }
  JsonObject& Room(const std::string& id) { return *Locate(Level::Room, id).record; }
  JsonObject& Hub(const std::string& id) { return *Locate(Level::Hub, id).record; }
  JsonObject& Unit(const std::string& id) { return *Locate(Level::Unit, id).record; }
  JsonObject& Device(const std::string& id) { return *Locate(Level::Device, id).record; }

  // In tree order, sub-devices included. `visit` must not add or take records.
  void ForEach(Level level, const std::function<void(const Place&)>& visit);

  // Each fills in what `fields` leaves out: a new "_id", empty lists, and for hardware that it is set up and
  // online.
  JsonObject& AddHome(const JsonObject& fields);
  JsonObject& AddFloor(const std::string& homeId, const JsonObject& fields);
  JsonObject& AddRoom(const std::string& floorId, const JsonObject& fields);
  JsonObject& SetHub(const std::string& floorId, const JsonObject& fields);
  JsonObject& SetUnit(const std::string& roomId, const JsonObject& fields);
  JsonObject& AddDevice(const std::string& roomId, const JsonObject& fields);
  // A sub-device lies in its parent's "subDevices". But one in another room (`roomId`), and any light of the
  // newer switch panels, stands in the room itself and is named in the parent's "subDeviceIds".
  JsonObject& AddSubDevice(const std::string& parentId, const JsonObject& fields,
                           const std::string& roomId = {});

  // Takes a record out of the tree with all that hangs under it. A device comes with all its sub-devices
  // in "subDevices", and PutDevice puts such a record into a room, under its old parent if that is there.
  JsonObject Take(Level level, const std::string& id);
  JsonObject& PutDevice(const std::string& roomId, JsonObject device);

  // Brings the room and home names that devices carry up to date after a renaming.
  void Relabel();

 private:
  struct Address {
    Level level;
    std::vector<std::size_t> path;  // positions of the home, floor, room, device, sub-device, ...
  };
  using Visitor = std::function<void(const Address&, const JsonObject&)>;

  void Walk(const Visitor& visit);
  std::optional<Place> Resolve(const Address& address);
  std::optional<Place> FindIndexed(Level level, const std::string& id);
  JsonObject Complete(JsonObject defaults, const JsonObject& fields);
  JsonObject& InsertDevice(const Place& where, JsonArray& list, const JsonObject& fields);
  JsonObject TakeDevice(const std::string& id);

  std::string _idPrefix;
  std::int64_t _lastId = 0;
  JsonArray _homes;
  // Only a hint: checked at each use and rebuilt on a miss, so that no edit has to maintain it.
  std::unordered_map<std::string, Address> _index;
};

}  // namespace domovane::sim
