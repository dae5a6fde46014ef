#include "sim/embed.h"

#include "framework/config/application_config.h"
#include "sim/phone/phone.h"

namespace domovane::sim {

bool Embed(Simulator& simulator) {
  auto& config = CApplicationConfig::o();
  simulator.Get<Phone>().Attach(config.PLATFORM, config.CHANNEL_NAME);
  if (!config.SERVER_ADDR.empty()) return false;

  JsonObject settings = simulator.settings();
  for (const auto& given : config.given()) {
    if (given.value() != "") settings.erase(given.key());
  }
  config.Apply(settings);
  return true;
}

}  // namespace domovane::sim
