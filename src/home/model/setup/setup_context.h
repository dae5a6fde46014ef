// What a screen that starts a set-up leaves for the screens that carry it out. CDataQelDevice, CDataQRCode
// and the speakers' data modules lie above the home, which starts most set-ups, so their shared part is here.
#pragma once

#include <string>

#include "base/json.h"
#include "base/singleton.h"
#include "navigation/adding.h"

namespace domovane {

struct SpeakerSetup {
  RoomPtr currentRoom;
  DevicePtr data;  // The speaker that is put on a network again.
};

struct SetupContext : Singleton<SetupContext> {
  // The screen or rule that starts a set-up says where it goes, with these alone.
  void SetLayer(std::string layer) { _layerId = std::move(layer); }
  void SetHomeGrid(std::string homeGrid) { _homeGridId = std::move(homeGrid); }
  void SetData(JsonObject data) { _data = std::move(data); }

  const std::string& layerId() const { return _layerId; }        // The floor that a hub is bound to.
  const std::string& homeGridId() const { return _homeGridId; }  // The room that a unit is bound to.
  const JsonObject& Data() const { return _data; }  // What the scanned code said, or the chosen model.

  SpeakerSetup soundBox;
  SpeakerSetup duer;
  SpeakerSetup vesk;

  // The readers of a hub's and a unit's code. The adding feature sets them.
  ScanCallback QRCenterBox;
  ScanCallback QRTerminal;

  // Sends a bath heater that has just come online the first command that one edition wants. The bath panels
  // set it.
  Callback<const DevicePtr&> primeBathHeater;

 private:
  std::string _layerId;
  std::string _homeGridId;
  JsonObject _data;
};

}  // namespace domovane
