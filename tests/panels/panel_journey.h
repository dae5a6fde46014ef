// What the journeys through panels share.
#pragma once

#include "home/model/cache/main_data.h"
#include "tests/support/journey.h"

namespace domovane {

class PanelJourney : public Journey {
 protected:
  // The commands since the last call, each as name=value pairs with the values in JSON: status="1" level=30.
  std::vector<std::string> Sent(std::string_view route = "remoteControll") {
    std::vector<std::string> commands;
    for (const auto& body : cloud().Requests(std::string(route))) {
      std::string& command = commands.emplace_back();
      for (const Json& prop : json::Array(body, "props")) {
        if (!command.empty()) command += ' ';
        command += json::Text(prop, "name") + '=' + json::Write(json::Get(prop, "value"));
      }
    }
    cloud().ForgetRequests();
    return commands;
  }
};

}  // namespace domovane
