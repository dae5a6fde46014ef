/*
 * Sets up the simulated cloud and devices, then lets each listed family install itself on the
 * finished simulator. The settings are built from the cloud's own ports, so the cloud must exist
 * before them. Commands and delayed work then run against the same state.
 */
#include "sim/simulator.h"

#include "platform/engine/timers.h"

namespace domovane::sim {

// The list is expanded twice: here to declare the install functions, in the constructor to call
// them.
#define SIM_FAMILY(install) void install(Simulator&);
#include "sim/families.def"
#undef SIM_FAMILY

Simulator::Simulator(const std::string& dataFolder, std::uint32_t seed)
    : _seed(seed), _cloud(dataFolder + "/simulator"), _devices(_cloud) {
  _settings = {{"SERVER_ADDR", kLoopback},      {"SERVER_PORT", _cloud.socketPort()},
               {"HTTP_SERVER_ADDR", kLoopback}, {"PORT", _cloud.httpPort()},
               {"WEZ_SERVER_ADDR", kLoopback},  {"DOWNLOAD_URL", _cloud.HttpUrl("update/")}};
  // The other web servers are the same one, so that nothing leaves the machine.
  for (const std::string server : {"ESTATE_WEB_SERVER", "EZO_WEB_SERVER", "MALL_SERVER"}) {
    // Each name yields two settings, such as MALL_SERVER and MALL_SERVER_PORT.
    _settings[server] = kLoopback;
    _settings[server + "_PORT"] = std::to_string(_cloud.httpPort());
  }
  if (!_cloud.accounts().Find(demo::kMobile)) demo::AddAccount(_cloud.accounts());

#define SIM_FAMILY(install) install(*this);
#include "sim/families.def"
#undef SIM_FAMILY
}

// The youngest first: it may use those made before it.
Simulator::~Simulator() {
  while (!_objects.empty()) _objects.pop_back();
}

JsonObject Simulator::Command(const Words& words) {
  _cloud.Changed();
  return _commands.Run(words);
}

Account& Simulator::account() {
  Account* signedIn = _cloud.lastSignedIn();
  // Relies on the demo account that the constructor ensures.
  return signedIn ? *signedIn : *_cloud.accounts().Find(demo::kMobile);
}

void Simulator::After(double seconds, std::function<void()> work) {
  Timers::o().Add(seconds, 1, Bind([work = std::move(work)] {
                    try {
                      // Only a Refusal is caught; other exceptions pass on.
                      work();
                    } catch (const Refusal&) {
                    }
                  }));
}

}  // namespace domovane::sim
