/*
 * Fills the simulator's starting accounts, the first from data files and the second from values in
 * the code. Records go in from the outside to the inside, homes before the devices that name a
 * room in them, because each addition looks up its place. Data that does not fit stops with a
 * logic_error and not a Refusal, so that it is not taken for a user's mistake.
 */
#include "sim/demo/demo.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "base/text.h"
#include "sim/cloud/accounts.h"
#include "sim/records.h"
#include "sim/refusal.h"

namespace domovane::sim::demo {
namespace {

// The ":/" prefix makes Qt read from the resources built into the program, not from the disk.
std::string Read(const QString& name) {
  QFile file(":/demo/" + name);
  file.open(QIODevice::ReadOnly);
  return file.readAll().toStdString();
}

JsonObject ParseRecord(const std::string& text) {
  const std::optional<Json> record = json::Parse(text);
  if (!record || !record->is_object()) throw std::logic_error("demo data that is not a JSON object: " + text);
  return record->get_object();
}

void AddDevice(Homes& homes, const std::string& line) {
  JsonObject device = ParseRecord(line);
  // "room" and "parent" say where the device goes and are no part of its record, so they are
  // copied out and then erased. stable_erase keeps the other members in their order.
  const std::string room = json::Text(device, "room");
  const std::string parent = json::Text(device, "parent");
  device.stable_erase("room");
  device.stable_erase("parent");
  try {
    // A sub-device with a room of its own stands there, and its parent lists it by id.
    parent.empty() ? homes.AddDevice(room, device) : homes.AddSubDevice(parent, device, room);
  } catch (const Refusal&) {
    throw std::logic_error("a demo device with an unknown room or parent: " + line);
  }
}

}  // namespace

void AddAccount(Accounts& accounts) {
  const JsonObject data = ParseRecord(Read("homes.json"));
  Account& account = accounts.Add(kMobile, kPassword);
  Merge(account.user(), json::Object(data, "user"));
  // Sets the homes as a whole, with their floors and rooms; the devices below need them in place.
  account.homes().all() = json::Array(data, "homes");
  account.List("recycleBin") = json::Array(data, "recycleBin");
  // Each member's name is the name of the account's list that it fills.
  for (const auto& [list, records] : ParseRecord(Read("automations.json")))
    account.List(list) = json::Array(records);

  // Sorted by name, so the order is the same on each run. A sub-device's parent must come before
  // it, on an earlier line or in an earlier file.
  for (const QString& file : QDir(":/demo/devices").entryList(QDir::Files, QDir::Name)) {
    for (const std::string& line : text::Split(Read("devices/" + file), "\n")) {
      // Skips blank lines, such as the piece after a file's last line break.
      if (!text::Trim(line).empty()) AddDevice(account.homes(), line);
    }
  }
}

void AddFamilyAccount(Accounts& accounts) {
  Account& account = accounts.Add(kFamilyMobile, kFamilyPassword);
  account.user()["username"] = "妈妈";
  Homes& homes = account.homes();
  const JsonObject& home = homes.AddHome({{"_id", "family-home"},
                                          {"floorName", "妈妈家"},
                                          {"floorId", ""},
                                          {"surname", "3"},
                                          {"storey", "1"},
                                          {"homeNumber", "502"},
                                          {"province", "浙江省"},
                                          {"city", "嘉兴市"},
                                          {"area", "南湖区"}});
  // The floor has a fixed id, by which the room below finds it, so it has to be added first.
  homes.AddFloor(json::Text(home, "_id"), {{"_id", "family-floor"}, {"name", "一楼"}, {"index", 1}});
  homes.AddRoom("family-floor", {{"_id", "family-living"}, {"name", "客厅"}, {"gridType", "living"}});
}

}  // namespace domovane::sim::demo
