#include "sim/cloud/homes.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "sim/records.h"
#include "sim/refusal.h"

namespace domovane::sim {
namespace {

// What a record at some depth of the tree is, and where it keeps the records below it.
struct Tier {
  Level level;
  std::string_view children;
  std::string_view hardware = {};
  Level hardwareLevel = Level::Hub;
};

constexpr Tier kTiers[] = {
    {Level::Home, "layers"},
    {Level::Floor, "homeGrids", "centerBox", Level::Hub},
    {Level::Room, "devices", "terminal", Level::Unit},
    {Level::Device, "subDevices"},
};

const Tier& TierAt(std::size_t depth) {
  return kTiers[std::min(depth, std::size(kTiers) - 1)];
}

const char* NameOf(Level level) {
  constexpr const char* kNames[] = {"房屋", "楼层", "房间", "主控", "单元", "设备"};
  return kNames[static_cast<int>(level)];
}

JsonArray* ArrayIn(JsonObject& record, std::string_view key) {
  Json* member = record.if_contains(key);
  return member ? member->if_array() : nullptr;
}

JsonObject* ObjectIn(JsonObject& record, std::string_view key) {
  Json* member = record.if_contains(key);
  return member ? member->if_object() : nullptr;
}

JsonObject& Append(JsonArray& list, JsonObject record) {
  return list.emplace_back(std::move(record)).get_object();
}

bool StandsBesideParent(const JsonObject& device) {
  const std::string model = json::Text(device, "e_model");
  return model == "light_v2" || model == "light_ha";
}

void Label(JsonObject& device, const Place& where) {
  device["homeGrid"] = IdOf(*where.room);
  device["homeGridName"] = json::Text(*where.room, "name");
  device["homeName"] = json::Text(*where.home, "floorName");
}

JsonObject HardwareDefaults(const char* deviceType, const std::string& serialNumber) {
  return {{"serialno", serialNumber}, {"deviceType", deviceType}, {"isInit", true},
          {"isOnline", true},         {"temperature", 22},        {"humidity", 55}};
}

}  // namespace

Homes::Homes(std::string idPrefix, const JsonObject& stored)
    : _idPrefix(std::move(idPrefix)),
      _lastId(json::Long(stored, "lastId")),
      _homes(json::Array(stored, "homes")) {}

JsonObject Homes::Stored() const {
  return {{"lastId", _lastId}, {"homes", _homes}};
}

void Homes::AppendStored(std::string& out) const {
  out += "{\"lastId\":";
  json::Append(Json(_lastId), out);
  out += ",\"homes\":";
  json::Append(_homes, out);
  out += '}';
}

std::string Homes::NewId() {
  return fmt::format("{}{:013x}", _idPrefix, ++_lastId);
}

void Homes::Walk(const Visitor& visit) {
  std::vector<std::size_t> path;
  const std::function<void(JsonArray&)> walk = [&](JsonArray& records) {
    const Tier& tier = TierAt(path.size());
    for (std::size_t position = 0; position < records.size(); ++position) {
      JsonObject* record = records[position].if_object();
      if (!record) continue;
      path.push_back(position);
      visit({tier.level, path}, *record);
      if (JsonObject* hardware = ObjectIn(*record, tier.hardware))
        visit({tier.hardwareLevel, path}, *hardware);
      if (JsonArray* children = ArrayIn(*record, tier.children)) walk(*children);
      path.pop_back();
    }
  };
  walk(_homes);
}

std::optional<Place> Homes::Resolve(const Address& address) {
  Place place;
  JsonArray* list = &_homes;
  for (std::size_t depth = 0; depth < address.path.size(); ++depth) {
    if (!list || address.path[depth] >= list->size()) return std::nullopt;
    place.siblings = list;
    place.record = (*list)[address.path[depth]].if_object();
    if (!place.record) return std::nullopt;
    const Tier& tier = TierAt(depth);
    if (tier.level == Level::Home) place.home = place.record;
    if (tier.level == Level::Floor) place.floor = place.record;
    if (tier.level == Level::Room) place.room = place.record;
    list = ArrayIn(*place.record, tier.children);
  }
  if (const Tier& tier = TierAt(address.path.size() - 1); address.level != tier.level) {
    place.siblings = nullptr;
    place.record = ObjectIn(*place.record, tier.hardware);
  }
  return place.record ? std::optional(place) : std::nullopt;
}

std::optional<Place> Homes::FindIndexed(Level level, const std::string& id) {
  const auto known = _index.find(id);
  if (known == _index.end() || known->second.level != level) return std::nullopt;
  const std::optional<Place> place = Resolve(known->second);
  return place && IdOf(*place->record) == id ? place : std::nullopt;
}

std::optional<Place> Homes::Find(Level level, const std::string& id) {
  if (id.empty()) return std::nullopt;
  if (const std::optional<Place> place = FindIndexed(level, id)) return place;
  _index.clear();
  Walk([this](const Address& address, const JsonObject& record) { _index.emplace(IdOf(record), address); });
  return FindIndexed(level, id);
}

JsonObject* Homes::FindDevice(const std::string& id) {
  const std::optional<Place> place = Find(Level::Device, id);
  return place ? place->record : nullptr;
}

Place Homes::Locate(Level level, const std::string& id) {
  if (const std::optional<Place> place = Find(level, id)) return *place;
  throw Refusal{kNotFound, fmt::format("{}不存在", NameOf(level))};
}

void Homes::ForEach(Level level, const std::function<void(const Place&)>& visit) {
  Walk([&](const Address& address, const JsonObject&) {
    if (address.level == level) visit(*Resolve(address));
  });
}

JsonObject Homes::Complete(JsonObject defaults, const JsonObject& fields) {
  JsonObject record{{"_id", fields.contains("_id") ? IdOf(fields) : NewId()}};
  Merge(record, defaults);
  Merge(record, fields);
  return record;
}

JsonObject& Homes::AddHome(const JsonObject& fields) {
  return Append(
      _homes,
      Complete({{"haveNewRecycleItem", false}, {"defenceState", 0}, {"layers", JsonArray()}}, fields));
}

JsonObject& Homes::AddFloor(const std::string& homeId, const JsonObject& fields) {
  return Append(Items(Home(homeId), "layers"), Complete({{"homeGrids", JsonArray()}}, fields));
}

JsonObject& Homes::AddRoom(const std::string& floorId, const JsonObject& fields) {
  return Append(Items(Floor(floorId), "homeGrids"),
                Complete({{"gridType", "other"}, {"devices", JsonArray()}}, fields));
}

JsonObject& Homes::SetHub(const std::string& floorId, const JsonObject& fields) {
  return Members(Floor(floorId), "centerBox") = Complete(HardwareDefaults("11", NewId()), fields);
}

JsonObject& Homes::SetUnit(const std::string& roomId, const JsonObject& fields) {
  return Members(Room(roomId), "terminal") = Complete(HardwareDefaults("12", NewId()), fields);
}

JsonObject& Homes::InsertDevice(const Place& where, JsonArray& list, const JsonObject& fields) {
  JsonObject device = Complete({{"e_name", "未命名"},
                                {"isInit", true},
                                {"isOnline", true},
                                {"version", "1.0.0"},
                                {"props", JsonObject()},
                                {"subDevices", JsonArray()}},
                               fields);
  Label(device, where);
  const std::string id = IdOf(device);
  const JsonArray subDevices = std::exchange(Items(device, "subDevices"), {});
  JsonObject& inserted = Append(list, std::move(device));
  if (subDevices.empty()) return inserted;
  for (const Json& subDevice : subDevices) {
    if (subDevice.is_object()) AddSubDevice(id, subDevice.get_object());
  }
  return Device(id);
}

JsonObject& Homes::AddDevice(const std::string& roomId, const JsonObject& fields) {
  const Place room = Locate(Level::Room, roomId);
  return InsertDevice(room, Items(*room.record, "devices"), fields);
}

JsonObject& Homes::AddSubDevice(const std::string& parentId, const JsonObject& fields,
                                const std::string& roomId) {
  const Place parent = Locate(Level::Device, parentId);
  const Place where = roomId.empty() ? parent : Locate(Level::Room, roomId);
  JsonObject device = Complete({}, fields);
  device["parentDeviceId"] = parentId;
  if (where.room == parent.room && !StandsBesideParent(device)) {
    return InsertDevice(where, Items(*parent.record, "subDevices"), device);
  }
  Items(*parent.record, "subDeviceIds").emplace_back(IdOf(device));
  return InsertDevice(where, Items(*where.room, "devices"), device);
}

JsonObject& Homes::PutDevice(const std::string& roomId, JsonObject device) {
  const std::string parentId = json::Text(device, "parentDeviceId");
  if (FindDevice(parentId)) return AddSubDevice(parentId, device, roomId);
  device.stable_erase("parentDeviceId");
  return AddDevice(roomId, device);
}

JsonObject Homes::Take(Level level, const std::string& id) {
  if (level == Level::Device) return TakeDevice(id);
  const Place place = Locate(level, id);
  JsonObject record = *place.record;
  if (level == Level::Hub) {
    place.floor->stable_erase("centerBox");
  } else if (level == Level::Unit) {
    place.room->stable_erase("terminal");
  } else {
    EraseById(*place.siblings, id);
  }
  return record;
}

JsonObject Homes::TakeDevice(const std::string& id) {
  const Place place = Locate(Level::Device, id);
  JsonObject device = *place.record;
  EraseById(*place.siblings, id);

  if (JsonObject* parent = FindDevice(json::Text(device, "parentDeviceId"))) {
    if (JsonArray* ids = ArrayIn(*parent, "subDeviceIds"))
      ids->erase(std::remove(ids->begin(), ids->end(), Json(id)), ids->end());
  }
  for (const Json& besideId : JsonArray(json::Array(device, "subDeviceIds"))) {
    const std::string beside = json::AsText(besideId).value_or("");
    if (FindDevice(beside)) Items(device, "subDevices").push_back(TakeDevice(beside));
  }
  device.stable_erase("subDeviceIds");
  return device;
}

void Homes::Relabel() {
  ForEach(Level::Device, [](const Place& place) { Label(*place.record, place); });
}

}  // namespace domovane::sim
