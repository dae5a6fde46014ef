// What the journeys through remotes, air conditioners and openings share.
#pragma once

#include <fmt/format.h>

#include "framework/scene/director.h"
#include "home/model/cache/main_data.h"
#include "home/model/services/data_dev.h"
#include "navigation/panels.h"
#include "tests/support/journey.h"

namespace domovane {

class RemoteJourney : public Journey {
 protected:
  // The operations that have arrived since the last look, as `name=value` with the value as JSON. A method
  // other than "set" stands in place of the "=", and ";" parts two commands.
  std::string Sent(std::string_view route = "remoteControll") {
    std::string sent;
    for (const JsonObject& command : cloud().Requests(route)) {
      std::string_view separator = sent.empty() ? "" : "; ";
      for (const Json& operation : json::Array(command, "props")) {
        const std::string method = json::Text(operation, "method");
        sent += fmt::format("{}{}{}{}", std::exchange(separator, " "), json::Text(operation, "name"),
                            method == "set" ? "=" : " " + method + " ", json::Write(operation.at("value")));
      }
    }
    cloud().ForgetRequests();
    return sent;
  }

  // Taps a key and outwaits the throttle.
  std::string Press(std::string_view key, std::string_view route = "remoteControll") {
    cloud().ForgetRequests();
    Tap(key);
    Wait(0.4);
    return Sent(route);
  }

  std::string Try(std::string_view key) { return Press(key, "sendTestIrCodeWithProps"); }

  // As the choice of a brand does.
  void StartTrial(const ScreenId<PanelParam>& id, const std::string& kind) {
    GoHome();
    CDataDev& adding = CDataDev::o();
    adding.SetCurrentRoom(CDataMainData::o().GetRoomByID("living"));
    adding.SetType(kind);
    adding.SetBrandId("103");
    Open(id, {});
  }

  static ui::Object& Part(std::string_view path) { return QELDirector::o().runningScene()->Child(path); }
  static std::string Page(std::string_view controller = "c1") {
    return QELDirector::o().runningScene()->controller(controller).page();
  }
};

}  // namespace domovane
