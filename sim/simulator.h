// Everything the app talks to, standing in on this machine: the cloud, the devices and the phone.
// docs/simulator.md is the guide.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "base/json.h"
#include "sim/cloud/cloud.h"
#include "sim/commands.h"
#include "sim/demo/demo.h"
#include "sim/devices/devices.h"
#include "sim/records.h"

namespace domovane::sim {

// Needs the engine's event loop to exist. It is no singleton: it may outlive a restart of the app, or be
// made anew on the same folder.
class Simulator : public Owner {
 public:
  // Keeps its state under `dataFolder`/simulator, and makes the demo account when that has none. Whatever
  // it draws by chance comes from `seed`, so that a run with the same seed draws the same.
  explicit Simulator(const std::string& dataFolder, std::uint32_t seed = 1);
  Simulator(const Simulator&) = delete;
  ~Simulator();

  // The settings, by their names in the configuration, that point the app at this simulator.
  JsonObject& settings() { return _settings; }
  // The driver's `sim` command: {"ok": true, ...} or {"ok": false, "error": "..."}.
  JsonObject Command(const Words& words);

  Cloud& cloud() { return _cloud; }
  Devices& devices() { return _devices; }
  Commands& commands() { return _commands; }
  std::uint32_t seed() const { return _seed; }

  // Whom commands and tests mean: the account of the latest login, or before any the demo account.
  Account& account();
  Homes& homes() { return account().homes(); }

  // Runs `work` that many seconds later on the engine's clock; a Refusal ends it quietly, since what it
  // was about may be gone by then. A restart of the app forgets it.
  void After(double seconds, std::function<void()> work);

  // A family's own object, made from the simulator at the first call and destroyed with it.
  template <class T>
  T& Get() {
    for (const auto& [type, object] : _objects) {
      if (type == typeid(T)) return *static_cast<T*>(object.get());
    }
    auto made = std::make_shared<T>(*this);
    _objects.emplace_back(typeid(T), made);
    return *made;
  }

 private:
  std::uint32_t _seed;
  JsonObject _settings;
  Commands _commands;
  Cloud _cloud;
  Devices _devices;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _objects;
};

}  // namespace domovane::sim
