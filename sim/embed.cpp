#include "sim/embed.h"

#include "framework/config/application_config.h"
#include "framework/core/screens.h"
#include "home/model/services/data_dev.h"
#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "navigation/speakers.h"
#include "sim/devices/pairing.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/phone/camera.h"
#include "sim/phone/phone.h"

namespace domovane::sim {
namespace {

constexpr double kSwitchingNetwork = 3;

// What the user of the demo does when a page asks for the hardware in hand. The join page of one device,
// entered with no device, waits for the model chosen on the add page to join the hub of the room's floor;
// the steps of a speaker's access point ask for the phone on the speaker's network, which the phone leaves
// by itself once the speaker has gone.
void PlayAlong(Simulator& simulator, const AnyScreenId& id, const std::any& param) {
  if (!simulator.Get<PairingMode>().playsAlong) return;
  if (&id == &screen::CModuleSoundBoxAPInit2View) {
    return simulator.After(kSwitchingNetwork, [&simulator, ssid = CApplicationConfig::o().SOUNDBOX_AP_SSID] {
      simulator.Command({"phone", "wifi", ssid});
    });
  }
  if (&id != &screen::CModuleAddSmartDeviceView) return;
  const DevicePtr* again = std::any_cast<DevicePtr>(&param);
  const RoomPtr& room = CDataDev::o().currentRoom();
  if ((again && *again) || !room) return;  // A device that joins again is registered by its request.
  JoinByItself(simulator, room->_id, json::Text(SetupContext::o().Data(), "e_model"));
}

}  // namespace

bool Embed(Simulator& simulator) {
  auto& config = CApplicationConfig::o();
  simulator.Get<Phone>().Attach(config.PLATFORM, config.CHANNEL_NAME);
  const bool serves = config.SERVER_ADDR.empty();
  simulator.Get<PhoneCamera>().Attach();
  Screens::entered = simulator.Bind(
      [&simulator](const AnyScreenId& id, const std::any& param) { PlayAlong(simulator, id, param); });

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
  simulator.Command({"pairing", "along", "on"});
}

}  // namespace domovane::sim
