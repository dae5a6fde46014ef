/*
 * Implements the scripted server and the fixture that runs the home model on it. Boot() puts the
 * server, the store's user and the tables in place and then signs in, after which tests feed the
 * model through Push() and its wrappers. Watch() notes the bus events that come out.
 */
#include "tests/home/model/model_fixture.h"

#include "account/model/auth.h"
#include "framework/assets/tables.h"
#include "home/model/cache/sensors.h"
#include "home/model/cache/weather.h"

namespace domovane {
namespace {

// SignIn() and SignOut() both walk this list, so a module with data per account has to be in it,
// or it would neither load nor drop that data when the user changes.
std::vector<CModuleBase*> UserModules() {
  return {&CDataMainData::o(), &CDataSensor::o(), &CDataRealTimeWeather::o()};
}

// emplace() leaves a key that is already there alone, so a test can still say "isOnline": false.
// Sub-devices are treated the same way at any depth; subDevices must be an array of objects, as
// the accessors throw otherwise.
JsonObject Ready(JsonObject record) {
  record.emplace("isInit", true);
  record.emplace("isOnline", true);
  if (Json* subs = record.if_contains("subDevices")) {
    for (Json& sub : subs->as_array()) sub = Ready(sub.as_object());
  }
  return record;
}

JsonObject Room(std::string_view id, std::string_view unitId, const Json& devices) {
  JsonArray own;
  for (const Json& device : devices.as_array()) {
    // A device without a "room" goes to the hall, and one that names a room not in the house lands
    // nowhere.
    if (json::Text(device, "room", "hall") == id) own.push_back(Ready(device.as_object()));
  }
  JsonObject room = {{"_id", id}, {"devices", own}};
  if (!unitId.empty()) {
    room["terminal"] =
        Ready({{"_id", unitId}, {"serialno", "U1"}, {"deviceType", "12"}, {"temperature", 21}});
  }
  return room;
}

}  // namespace

void ScriptedServer::AddEventListener(std::string_view route, JsonCallback callback) {
  _listeners.emplace_back(route, std::move(callback));
}

void ScriptedServer::RemoveEventListener(std::string_view route, const JsonCallback& callback) {
  // Takes out the entries where both the route and the callback are equal, so other listeners of
  // the same route stay.
  std::erase(_listeners, std::pair(std::string(route), callback));
}

void ScriptedServer::Push(std::string_view route, const Json& body) {
  // Walks a copy, because a callback may add or remove listeners while it runs, which would
  // invalidate the iteration over the member itself.
  for (const auto& [heard, callback] : std::vector(_listeners)) {
    if (heard == route) callback(body);
  }
}

void ModelFixture::Boot() {
  CLog::SetPrinting(false);
  ServerLink::Provide([]() -> ServerLink& { return ScriptedServer::o(); });
  CToolDataStore::o().SetUserSource([] { return CDataAuth::o().mobile(); });
  TableManager::o().LoadAll();
  // Comes last, so that the modules enter with the server, the store's user and the tables already
  // set.
  SignIn(kMobile);
}

void ModelFixture::Relaunch() {
  // Pending writes must reach the store before the restart, or the next start would not find them.
  CToolDataStore::o().FlushData();
  Restart();
  Boot();
}

void ModelFixture::SignIn(std::string mobile) {
  // The number is set before the modules enter, since the store asks for it to tell whose data to
  // use.
  CDataAuth::o().SetMobile(std::move(mobile));
  for (CModuleBase* module : UserModules()) module->Enter();
}

void ModelFixture::SignOut() {
  for (CModuleBase* module : UserModules()) module->Exit();
}

void ModelFixture::PushHome(const Json& devices) {
  const JsonObject hub =
      Ready({{"_id", "hub"}, {"serialno", "H1"}, {"deviceType", "11"}, {"temperature", 18}});
  const JsonObject ground = {
      {"_id", "ground"},
      {"centerBox", hub},
      {"homeGrids", JsonArray{Room("hall", "unit", devices), Room("bare", "", devices)}}};
  const JsonObject attic = {{"_id", "attic"}, {"homeGrids", JsonArray{Room("loft", "lone-unit", devices)}}};
  const JsonObject home = {{"_id", "home"}, {"layers", JsonArray{ground, attic}}};
  server().Push("onHomeInfo", JsonObject{{"uid", kMobile}, {"homes", JsonArray{home}}});
}

void ModelFixture::PushDevices(const Json& devices, std::string_view originUid) {
  server().Push("onDeviceStatusData", JsonObject{{"devices", devices}, {"originUid", originUid}});
}

void ModelFixture::Watch(std::initializer_list<std::string_view> types) {
  for (const std::string_view type : types) {
    CEventBus::o().AddEventListener(type, Bind([this](const EventContext& event) {
                                      events.emplace_back(event.type);
                                      // `events` keeps each occurrence in order, while `data`
                                      // keeps just the latest value for a type. TakeEvents() does
                                      // not clear `data`, so an older value can still be there.
                                      data[events.back()] = event.data;
                                    }));
  }
}

}  // namespace domovane
