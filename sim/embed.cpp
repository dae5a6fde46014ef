#include "sim/embed.h"

#include "framework/config/application_config.h"
#include "sim/phone/camera.h"
#include "sim/phone/phone.h"

namespace domovane::sim {

bool Embed(Simulator& simulator) {
  auto& config = CApplicationConfig::o();
  simulator.Get<Phone>().Attach(config.PLATFORM, config.CHANNEL_NAME);
  const bool serves = config.SERVER_ADDR.empty();
  simulator.Get<PhoneCamera>().Attach();

  JsonObject settings = simulator.Get<Phone>().settings();
  if (serves) Merge(settings, simulator.settings());
  for (const auto& given : config.given()) {
    if (given.value() != "") settings.erase(given.key());
  }
  config.Apply(settings);
  return serves;
}

void ShowTheDemo(Simulator& simulator) {
  simulator.Command({"shop", "open"});
}

}  // namespace domovane::sim
