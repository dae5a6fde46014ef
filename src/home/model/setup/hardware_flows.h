// The ways into binding a room's missing hardware, and into the help for hardware that is offline.
#pragma once

#include <string>

#include "home/model/records/home_tree.h"

namespace domovane {

// These open the scanner. A hub can be bound to a floor without naming a room.
void ScanCenterBox(const std::string& layerId, const std::string& homeGridId = {});
void ScanTerminal(const std::string& layerId, const std::string& homeGridId);
// The same for the room's floor and the room itself.
void ScanCenterBox(const DModelRoomInfo& room);
void ScanTerminal(const DModelRoomInfo& room);

// Does nothing on a floor without a hub.
void OpenCenterBoxOfflineHelp(const DModelRoomInfo& room);
// A V2 hub is reported as a unit too, so a room without a unit gets its hub's help.
void OpenTerminalOfflineHelp(const DModelRoomInfo& room);

}  // namespace domovane
