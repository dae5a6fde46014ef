// The installer's Wi-Fi channels: the three that never overlap, the least crowded first, counting the home's
// V2 units and radio bridges as they are spread over them.
#include <algorithm>
#include <array>

#include "sim/simulator.h"

namespace domovane::sim {

void InstallInstaller(Simulator& sim) {
  sim.cloud().On("main.deviceHandler.getWifiChannelSuggest", [](Call& call) {
    const JsonObject& home = call.homes().Home(call.Required("homeId"));
    // Each piece of Wi-Fi hardware is taken to sit on the next channel in turn.
    std::array<std::pair<int, int>, 3> channels{{{0, 1}, {0, 6}, {0, 11}}};
    int count = 0;
    for (const Json& floor : json::Array(home, "layers"))
      for (const Json& room : json::Array(floor, "homeGrids")) {
        if (json::Text(json::Object(room, "terminal"), "deviceType") == "kvd-q060101") ++count;
        for (const Json& device : json::Array(room, "devices"))
          if (json::Text(device, "e_type") == "w485") ++count;
      }
    for (int i = 0; i < count; ++i) ++channels[i % 3].first;
    std::stable_sort(channels.begin(), channels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    JsonArray list;
    for (const auto& [used, channel] : channels) list.push_back(channel);
    call.Reply(JsonObject{{"list", list}});
  });
}

}  // namespace domovane::sim
