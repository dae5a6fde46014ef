// What the central air's bus does to the exchanges that go over it: the Wi-Fi-to-485 bridge takes its serial
// settings, and a gateway on the bridge is looked for at its address when it is added, or a unit behind it.
// The cloud answers each once the hardware has; `sim bus` makes the hardware slow, unwilling or silent.

#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr double kLateSeconds = 8;  // Slow, but within the app's patience.

struct BusPart {
  std::string_view name;
  const char* route;  // Of the exchange that goes over this part.
  const char* refusal;
};

constexpr BusPart kParts[] = {
    {"bridge", "main.userHandler.remoteControll", "无线翻译器不接受这组串口设置"},
    {"gateway", "main.deviceHandler.addSubDevice", "中央空调网关没有接受添加，请检查地址"},
};

}  // namespace

void InstallCentralAirBus(Simulator& sim) {
  sim.commands().AddAction("bus", "bridge|gateway late|refuse|never",
                           "has the next exchange over the central air's bus (the bridge's serial settings, "
                           "or adding a gateway or "
                           "a unit on one) be answered after 8 s, be refused, or never be answered",
                           [&sim](const Words& words) {
                             const auto part = std::ranges::find(kParts, words[0], &BusPart::name);
                             if (part == std::end(kParts))
                               throw Refusal{kBadRequest, "say bridge or gateway"};
                             Fault fault{.route = part->route, .once = true};
                             if (words[1] == "late") {
                               fault.kind = Fault::Kind::Delay;
                               fault.seconds = kLateSeconds;
                             } else if (words[1] == "refuse") {
                               fault.kind = Fault::Kind::Refuse;
                               fault.code = kConflict;
                               fault.text = part->refusal;
                             } else if (words[1] == "never") {
                               fault.kind = Fault::Kind::Silent;
                             } else {
                               throw Refusal{kBadRequest, "say late, refuse or never"};
                             }
                             sim.cloud().faults().Add(std::move(fault));
                           });
}

}  // namespace domovane::sim
