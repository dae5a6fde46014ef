/*
 * Adds devices to a room and, after a delay, marks them as paired if their floor's hub is online.
 * A panel can be added by request and then registered through PairSoon, or devices can turn up by
 * themselves while a hub's joining mode is open. Each of these ways ends in Pair, which updates
 * the record and pushes the house and the outcome. Timers carry ids, and look the records up again
 * when they fire, because the app may have deleted or stopped things meanwhile.
 */
#include "sim/devices/pairing.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "sim/devices/switch_panels.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr double kPairingSeconds = 2;
constexpr double kJoiningByItself = 5;  // Holding the device's key, and its joining.
constexpr double kLateSeconds = 20;

// How the next panel to register fares, as `sim panel register` sets it; each outcome but the usual serves
// one panel.
enum class Outcome { Usual, Late, Fail, Never };

struct NextOutcome {
  explicit NextOutcome(Simulator&) {}

  Outcome outcome = Outcome::Usual;

  // Taking the outcome also resets it: after "fail", the first registration is refused and the
  // second fares as usual.
  Outcome Take() { return std::exchange(outcome, Outcome::Usual); }
};

struct Newcomer {
  const char* model;
  const char* name;
};

// What turns up by itself, one after the other, while a hub accepts devices.
constexpr Newcomer kNewcomers[] = {
    {"switchPanel_ha", "智能开关"}, {"plug_ha", "智能插座"}, {"gateMagnetic_ha", "门磁"}};

// Uses the floor without a null check, so the place must lie on one, as those of hubs and devices
// do here.
bool HasOnlineHub(const Place& place) {
  return json::Bool(json::Object(*place.floor, "centerBox"), "isOnline");
}

// The number of keys matters only for a switch panel; other kinds ignore it. Pairing is left to
// the caller, which passes the returned id to Pair.
std::string AddNewcomer(Homes& homes, const std::string& roomId, const std::string& model,
                        const std::string& name, int keys) {
  const JsonObject fields{{"e_name", name},
                          {"e_type", KindOfModel(model)},
                          {"e_model", model},
                          {"props", JsonObject{{"status", "0"}}}};
  return KindOfModel(model) == "switchPanel" ? AddSwitchPanel(homes, roomId, fields, keys)
                                             : IdOf(homes.AddDevice(roomId, fields));
}

void Pair(Cloud& cloud, Account& account, const std::string& deviceId, bool refused = false) {
  const std::optional<Place> place = account.homes().Find(Level::Device, deviceId);
  if (!place) return;  // Deleted while it waited.
  const bool paired = !refused && HasOnlineHub(*place);
  // Must precede both pushes, which report this record. When pairing fails, the record stays in
  // the house unchanged and only the outcome tells of it.
  if (paired) Merge(*place->record, {{"isInit", true}, {"isOnline", true}});
  // The house first, so that the app has the panel when it hears the outcome.
  cloud.PushTree(account);
  cloud.Push(account, "onControlLightRegistered",
             JsonObject{{"device", *place->record}, {"isRegisterSucc", paired}});
}

void AddControlLight(Simulator& sim, Call& call) {
  const int keys = json::Int(call.body, "lightCount", 3);
  if (keys < 1 || keys > kMostKeys) throw Refusal{kBadRequest, "不支持该开关"};
  const JsonObject fields{{"e_model", json::Text(call.body, "e_model", "switchPanel_lumbra")},
                          {"serialno", call.Text("serialno")},
                          {"isInit", false},
                          {"isOnline", false}};
  const std::string id = AddSwitchPanel(call.homes(), call.Text("homeGridId"), fields, keys);
  call.Reply(JsonObject{{"device", call.homes().Device(id)}});
  // The reply above shows the device as not yet paired; the outcome follows as a push, or not at
  // all if the next outcome is set to Never.
  PairSoon(sim, call.account(), id);
}

// The hubs' joining mode. A hub forgets it when the simulator ends.
class Joining {
 public:
  explicit Joining(Simulator& sim) : _sim(sim) {}

  void Start(Call& call) {
    const std::string hubId = call.Text("centerBoxId");
    if (!HasOnlineHub(call.homes().Locate(Level::Hub, hubId))) throw Refusal{kConflict, "主控不在线"};
    // Replaces the hub's earlier run entirely, which empties its list of joined devices. The new
    // number makes a timer left from the earlier run give up. An unfit key count is clamped here,
    // whereas AddControlLight refuses it.
    _runs[hubId] = {.number = ++_lastRun,
                    .roomId = IdOf(call.homes().Room(call.Text("homeGridId"))),
                    .keys = std::clamp(json::Int(call.body, "lightcount", 2), 1, kMostKeys),
                    .several = json::Bool(call.body, "addMulti"),
                    .open = true};
    Announce(call.account(), hubId);
    AwaitNext(call.account(), hubId);
  }

  // One device, joining while the app waits; a stop of its hub before then keeps it out.
  void AwaitOne(Account& account, const std::string& roomId, const std::string& model) {
    const std::optional<Place> room = account.homes().Find(Level::Room, roomId);
    if (!room) return;
    const std::string hubId = IdOf(json::Object(*room->floor, "centerBox"));
    if (hubId.empty()) return;
    // Remembers the count rather than a flag, so that only a later stop matters. If the hub has
    // been stopped twice already, the device still joins while the count is 2, and a third stop
    // keeps it out.
    const int stops = _stops[hubId];
    _sim.After(kJoiningByItself, [this, &account, roomId, model, hubId, stops] {
      if (_stops[hubId] != stops || !account.homes().Find(Level::Room, roomId)) return;
      // Compares kinds, not whole models, so any model that starts with "plug_" gets the name
      // listed for "plug_ha".
      const auto named = std::ranges::find_if(kNewcomers, [&model](const Newcomer& newcomer) {
        return KindOfModel(newcomer.model) == KindOfModel(model);
      });
      const std::string name = named != std::end(kNewcomers) ? named->name : "未命名";
      Pair(_sim.cloud(), account, AddNewcomer(account.homes(), roomId, model, name, 1));
    });
  }

  void Stop(Call& call) {
    // Counted before the run is looked up, because a device from AwaitOne may be on its way to a
    // hub that has no run.
    ++_stops[call.Text("centerBoxId")];
    const auto run = _runs.find(call.Text("centerBoxId"));
    if (run == _runs.end() || !call.homes().Find(Level::Hub, run->first)) return;
    run->second.open = false;
    Announce(call.account(), run->first);
  }

  JsonObject Status(const std::string& hubId) {
    // For a hub that never had a run this creates an empty one, which reads as closed with nothing
    // joined.
    const Run& run = _runs[hubId];
    return {{"subDeviceList", run.joined}, {"isAddingSubDevice", run.open}, {"addMulti", run.several}};
  }

 private:
  struct Run {
    int number = 0;
    std::string roomId;
    int keys = 0;
    bool several = false;
    bool open = false;
    JsonArray joined;
  };

  void Announce(const Account& account, const std::string& hubId) {
    _sim.cloud().Push(account, "onAddZigbeeStatus", Status(hubId));
  }

  void AwaitNext(Account& account, const std::string& hubId) {
    _sim.After(kPairingSeconds, [this, &account, hubId, number = _runs[hubId].number] {
      Run& run = _runs[hubId];
      // A stop closes the run and a restart changes its number; either one ends this chain of
      // timers.
      if (!run.open || run.number != number) return;
      // The count of joined devices is also the index of the next newcomer. It stays in range
      // because a run starts empty and the timer is set again only while newcomers remain.
      const Newcomer& next = kNewcomers[run.joined.size()];
      const std::string id = AddNewcomer(account.homes(), run.roomId, next.model, next.name, run.keys);
      run.joined.push_back(account.homes().Device(id));
      // With "addMulti", devices join after 2, 4 and 6 seconds, and the run then stays open until
      // it is stopped. Without it, the first device closes the run and the next timer does
      // nothing.
      run.open = run.several;
      Pair(_sim.cloud(), account, id);
      Announce(account, hubId);
      if (run.joined.size() < std::size(kNewcomers)) AwaitNext(account, hubId);
    });
  }

  Simulator& _sim;
  std::map<std::string, Run> _runs;
  std::map<std::string, int> _stops;  // By hub, how often the app has stopped its joining.
  // Shared by all hubs and only ever raised, so no two runs have the same number; the first is 1.
  int _lastRun = 0;
};

}  // namespace

std::string KindOfModel(const std::string& model) {
  // A model without an underscore is its own kind, since substr then takes the whole string.
  return model.substr(0, model.find('_'));
}

void PairSoon(Simulator& sim, Account& account, const std::string& deviceId) {
  // Taken when the registration starts, not when the timer fires, so the outcome belongs to this
  // panel even if another registers during the wait.
  const Outcome outcome = sim.Get<NextOutcome>().Take();
  if (outcome == Outcome::Never) return;
  sim.After(outcome == Outcome::Late ? kLateSeconds : kPairingSeconds, [&sim, &account, deviceId, outcome] {
    Pair(sim.cloud(), account, deviceId, outcome == Outcome::Fail);
  });
}

void JoinByItself(Simulator& sim, const std::string& roomId, const std::string& model) {
  if (!model.empty()) sim.Get<Joining>().AwaitOne(sim.account(), roomId, model);
}

void InstallPairing(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.OnTreeEdit("main.deviceHandler.addControlLight", [&sim](Call& call) { AddControlLight(sim, call); });
  cloud.On("main.deviceHandler.registerControlLight", [&sim](Call& call) {
    PairSoon(sim, call.account(), IdOf(call.homes().Device(call.Text("controlLightId"))));
  });

  Joining& joining = sim.Get<Joining>();
  cloud.On("main.deviceHandler.addZigbeeSubDevice", [&joining](Call& call) { joining.Start(call); });
  cloud.On("main.deviceHandler.stopAddZigbeeSubDevice", [&joining](Call& call) { joining.Stop(call); });
  cloud.On("main.deviceHandler.getAddZigbeeStatus", [&joining](Call& call) {
    // Looks the hub up in the caller's homes first, so Status gets the id of a hub found there.
    call.Reply(joining.Status(IdOf(call.homes().Hub(call.Text("centerBoxId")))));
  });

  sim.commands().Add(
      "panel register", "late|fail|never",
      "has the next switch panel that registers be paired after 20 s, be refused, or never answer",
      [&sim](const Words& arguments) {
        constexpr std::pair<std::string_view, Outcome> kOutcomes[] = {
            {"late", Outcome::Late}, {"fail", Outcome::Fail}, {"never", Outcome::Never}};
        for (const auto& [word, outcome] : kOutcomes) {
          if (arguments[0] != word) continue;
          sim.Get<NextOutcome>().outcome = outcome;
          return JsonObject{};
        }
        throw Refusal{kBadRequest, "say late, fail or never"};
      });
  sim.commands().Add("device join", "ROOM MODEL", "has a new Zigbee device join the hub of a room's floor",
                     [&sim](const Words& arguments) {
                       const std::string id =
                           AddNewcomer(sim.homes(), arguments[0], arguments[1], "未命名", 2);
                       // Pairs at once, with no timer and no open run, so the device does not
                       // appear in the hub's list of joined devices.
                       Pair(sim.cloud(), sim.account(), id);
                       return JsonObject{{"id", id}};
                     });
}

}  // namespace domovane::sim
