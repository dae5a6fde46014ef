// What a screen that starts a set-up leaves for the screens that carry it out. CDataQelDevice, CDataQRCode
// and the speakers' data modules lie above the home, which starts most set-ups, so their shared part is here.
#pragma once

#include <array>
#include <string>

#include "base/json.h"
#include "base/singleton.h"
#include "navigation/adding.h"

namespace domovane {

struct SpeakerSetup {
  RoomPtr currentRoom;
  DevicePtr data;  // The speaker that is put on a network again.
};

// The maker's speakers, each set up on a road of its own.
enum class SpeakerKind { SoundBox, Duer, Vesk };

struct SetupContext : Singleton<SetupContext> {
  // The screen or rule that starts a set-up says where it goes, with these alone.
  void SetLayer(std::string layer) { _layerId = std::move(layer); }
  void SetHomeGrid(std::string homeGrid) { _homeGridId = std::move(homeGrid); }
  void SetData(JsonObject data) { _data = std::move(data); }

  const std::string& layerId() const { return _layerId; }        // The floor that a hub is bound to.
  const std::string& homeGridId() const { return _homeGridId; }  // The room that a unit is bound to.
  const JsonObject& Data() const { return _data; }  // What the scanned code said, or the chosen model.

  // Where a new speaker of that kind goes; the one put on a network again stays as it was.
  void SetSpeakerRoom(SpeakerKind kind, RoomPtr room) { Speaker(kind).currentRoom = std::move(room); }
  // A speaker that is put on a network again, and its room.
  void SetSpeaker(SpeakerKind kind, SpeakerSetup setup) { Speaker(kind) = std::move(setup); }
  const SpeakerSetup& speaker(SpeakerKind kind) const { return _speakers[static_cast<int>(kind)]; }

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
  std::array<SpeakerSetup, 3> _speakers;

  SpeakerSetup& Speaker(SpeakerKind kind) { return _speakers[static_cast<int>(kind)]; }
};

}  // namespace domovane
