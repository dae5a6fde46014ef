// What the journeys of the bath-heater panels share.
#pragma once

#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "navigation/panels.h"
#include "navigation/speakers.h"
#include "tests/support/doorway.h"
#include "tests/support/journey.h"

namespace domovane {

class HeaterJourney : public Journey {
 protected:
  // The operations sent since the last call, each as name=JSON, joined by blanks.
  std::string Sent() {
    std::string operations;
    for (const JsonObject& command : cloud().Requests("remoteControll")) {
      for (const Json& operation : json::Array(command, "props")) {
        if (!operations.empty()) operations += " ";
        operations += json::Text(operation, "name") + "=" + json::Write(json::Get(operation, "value"));
      }
    }
    cloud().ForgetRequests();
    return operations;
  }

  std::string SentBy(std::string_view key) {
    Tap(key);
    return Sent();
  }

  // Puts a heater of that model, with just these properties, into the bathroom and opens its panel.
  std::string OpenNew(const std::string& model, JsonObject props = {}, const std::string& version = {}) {
    const JsonObject heater{{"e_name", "新浴霸"},
                            {"e_type", "bathHeater"},
                            {"e_model", "bathHeater_" + model},
                            {"version", version},
                            {"props", std::move(props)}};
    const std::string id =
        json::Text(sim().Command({"device", "add", "bathroom", json::Write(heater)}), "id");
    EXPECT_TRUE(WaitFor([&] { return CDataMainData::o().GetDeviceByID(id) != nullptr; }));
    OpenDevice(id);
    return id;
  }

  // Lets commands through without an answer from the device.
  void MuteDevices() { cloud().Override("remoteControll", JsonObject{{"code", 200}}); }

  // What a tap enters the voice help with. The help is watched from the start, since an id keeps its first
  // binding; its own journeys are the speakers'.
  std::string ParamAfterTap(std::string_view button, const ScreenId<std::string>& id) {
    EXPECT_EQ(&id, &screen::CModuleSoundBoxXiaoduIntro);
    Tap(button);
    return ParamAs<std::string>(std::exchange(*_voiceHelp, {}));
  }

 private:
  std::shared_ptr<Param> _voiceHelp = Doorway::Watch(screen::CModuleSoundBoxXiaoduIntro);
};

}  // namespace domovane
