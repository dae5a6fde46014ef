// The home model without screens, against a server that the test plays by hand.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "framework/core/server_link.h"
#include "home/model/cache/main_data.h"
#include "tests/framework/storage_fixture.h"
#include "tests/support/journey.h"

namespace domovane {

class ScriptedServer : public ServerLink, public Singleton<ScriptedServer> {
 public:
  struct Call {
    std::string route;
    Json body;
    JsonCallback reply;
    bool showsLoading = false;
  };

  void Request(std::string_view route, JsonObject message, JsonCallback callback, Busy busy) override {
    calls.push_back({std::string(route), std::move(message), std::move(callback), busy == Busy::Shown});
  }
  void SendMessage(std::string_view, JsonObject) override {}
  void AddEventListener(std::string_view route, JsonCallback callback) override;
  void RemoveEventListener(std::string_view route, const JsonCallback& callback) override;

  void Push(std::string_view route, const Json& body);

  std::deque<Call> calls;

 private:
  std::vector<std::pair<std::string, JsonCallback>> _listeners;
};

class ModelFixture : public StorageFixture, public Owner {
 protected:
  static constexpr char kMobile[] = "13800000001";

  ModelFixture() { Boot(); }

  // Quits, and starts again from what was stored.
  void Relaunch();
  static void SignIn(std::string mobile);
  static void SignOut();

  static ScriptedServer& server() { return ScriptedServer::o(); }
  static CDataMainData& cache() { return CDataMainData::o(); }
  static DevicePtr Device(const std::string& id) { return cache().GetDeviceByID(id); }

  // House "home", whose floor "ground" has the hub "hub" and the rooms "hall", with the unit "unit", and
  // "bare", without one; the floor "attic" has no hub, and the room "loft" with the unit "lone-unit".
  // Each device names its "room", by default the hall, and is initialised and online unless it says
  // otherwise.
  static void PushHome(const Json& devices = JsonArray());
  static void PushDevices(const Json& devices, std::string_view originUid = {});

  // From now on, notes these bus events in `events` and the data of each in `data`.
  void Watch(std::initializer_list<std::string_view> types);
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  std::map<std::string, std::any, std::less<>> data;

 private:
  static void Boot();
};

}  // namespace domovane
