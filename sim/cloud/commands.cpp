// The commands that watch and disturb the cloud.
#include <algorithm>

#include "base/log.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

struct NamedFault {
  const char* name;
  Fault::Kind kind;
  const char* summary;
  const char* usage = "[ROUTE] [once]";
};

constexpr NamedFault kFaults[] = {
    {"drop", Fault::Kind::Drop, "cuts the connection in place of answering"},
    {"kick", Fault::Kind::Kick, "kicks the session in place of answering"},
    {"silent", Fault::Kind::Silent, "does not answer"},
    {"delay", Fault::Kind::Delay, "answers late", "SECONDS [ROUTE] [once]"},
    {"refuse", Fault::Kind::Refuse, "answers with code 500 and a text"},
    {"garble", Fault::Kind::Garble, "answers with something that is not JSON"},
    {"split", Fault::Kind::Split, "answers in pieces"},
};

Fault ReadFault(Fault::Kind kind, Words arguments) {
  Fault fault{.kind = kind};
  if (kind == Fault::Kind::Delay) {
    fault.seconds = NumberArgument(arguments.front(), 0, 3600);
    arguments.erase(arguments.begin());
  }
  fault.once = std::erase(arguments, "once") > 0;
  if (!arguments.empty()) fault.route = arguments.front();
  return fault;
}

void AddFaultCommands(Commands& commands, Cloud& cloud) {
  for (const NamedFault& named : kFaults) {
    commands.AddAction(std::string("fault ") + named.name, named.usage, named.summary,
                       [&cloud, kind = named.kind](const Words& arguments) {
                         cloud.faults().Add(ReadFault(kind, arguments));
                       });
  }
  commands.AddAction("fault clear", "", "ends all faults",
                     [&cloud](const Words&) { cloud.faults().Clear(); });
  commands.AddAction("drop", "", "cuts every connection now",
                     [&cloud](const Words&) { cloud.DropConnections(); });
  commands.AddAction("kick", "", "kicks every session now",
                     [&cloud](const Words&) { cloud.KickConnections(); });
  commands.AddAction("cloud down", "", "refuses connections",
                     [&cloud](const Words&) { cloud.SetReachable(false); });
  commands.AddAction("cloud up", "", "takes connections again", [&cloud](const Words&) {
    if (!cloud.SetReachable(true)) throw Refusal{kConflict, "another program has taken the cloud's ports"};
  });
}

JsonObject ListRequests(const Cloud& cloud, const Words& arguments) {
  JsonArray requests;
  for (const auto& [route, body] : cloud.received()) {
    if (!arguments.empty() && !NamesRoute(arguments[0], route)) continue;
    requests.push_back(JsonObject{{"route", route},
                                  {"body", json::Parse(MaskSecrets(json::Write(body))).value_or(nullptr)}});
  }
  return {{"requests", std::move(requests)}};
}

}  // namespace

void InstallCloudCommands(Simulator& sim) {
  Commands& commands = sim.commands();
  AddFaultCommands(commands, sim.cloud());
  commands.Add("requests", "[ROUTE]", "lists what the cloud was asked, with secrets masked",
               [&sim](const Words& arguments) { return ListRequests(sim.cloud(), arguments); });
  commands.AddAction("push", "ROUTE JSON", "pushes any message", [&sim](const Words& arguments) {
    if (arguments[0].size() > 255) throw Refusal{kBadRequest, "a route has at most 255 bytes"};
    sim.cloud().Push(sim.account(), arguments[0], JsonArgument(arguments[1]));
  });
  commands.AddAction(
      "reply", "ROUTE [JSON]", "fixes a route's reply; without JSON, gives it back to its handler",
      [&sim](const Words& arguments) {
        sim.cloud().Override(arguments[0],
                             arguments.size() > 1 ? std::optional(JsonArgument(arguments[1])) : std::nullopt);
      });
  commands.AddAction(
      "account add", "MOBILE PASSWORD", "makes an account without a home", [&sim](const Words& arguments) {
        const bool digits = std::ranges::all_of(arguments[0], [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || arguments[0].size() != 11) throw Refusal{kBadRequest, "a mobile number has 11 digits"};
        sim.cloud().accounts().Add(arguments[0], arguments[1]);
      });
}

}  // namespace domovane::sim
