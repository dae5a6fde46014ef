/*
 * Opens the scanner or the offline help for a room's hub or unit. The target floor and room travel
 * through the shared SetupContext, while the scan callback, set-up type or unit id goes along as
 * the argument of Screens::Enter. The context is filled before the screen is entered, so that the
 * screen finds its target there.
 */
#include "home/model/setup/hardware_flows.h"

#include "home/model/cache/main_data.h"
#include "home/model/setup/setup_context.h"
#include "navigation/provisioning.h"

namespace domovane {
namespace {

// Writes both ids, even an empty room id, so no room from an earlier set-up lingers when a hub is
// bound to a floor alone.
SetupContext& AimAt(const std::string& layerId, const std::string& homeGridId) {
  SetupContext& context = SetupContext::o();
  context.SetLayer(layerId);
  context.SetHomeGrid(homeGridId);
  return context;
}

}  // namespace

void ScanCenterBox(const std::string& layerId, const std::string& homeGridId) {
  Screens::Enter(screen::CModuleMyQRCode, AimAt(layerId, homeGridId).QRCenterBox);
}

void ScanTerminal(const std::string& layerId, const std::string& homeGridId) {
  Screens::Enter(screen::CModuleMyQRCode, AimAt(layerId, homeGridId).QRTerminal);
}

void ScanCenterBox(const DModelRoomInfo& room) {
  ScanCenterBox(room.layer, room._id);
}

void ScanTerminal(const DModelRoomInfo& room) {
  ScanTerminal(room.layer, room._id);
}

void OpenCenterBoxOfflineHelp(const DModelRoomInfo& room) {
  const CenterBoxPtr hub = CDataMainData::o().GetCenterBoxOfRoom(room._id);
  if (!hub) return;

  AimAt(room.layer, room._id).SetData({{"deviceType", hub->deviceType}});
  Screens::Enter(screen::CModuleOfflineHelpView,
                 hub->isV2() ? SetupType::TYPE_CENTERBOXV2_RESET : SetupType::TYPE_CENTERBOX_RESET);
}

void OpenTerminalOfflineHelp(const DModelRoomInfo& room) {
  // Must come first, since the lines below dereference the terminal.
  if (!room.terminal) return OpenCenterBoxOfflineHelp(room);
  // The help re-registers the unit, so it must know which.
  if (room.terminal->isSorVik())
    return Screens::Enter(screen::CModuleTerminalSVOfflineHelpView, room.terminal->_id);

  // Reached only by units that fail isSorVik(); the others get their id as the argument and leave
  // the context untouched.
  SetupContext::o().SetHomeGrid(room._id);
  Screens::Enter(screen::CModuleOfflineHelpView,
                 room.terminal->isV2() ? SetupType::TYPE_TERMINALV2_RESET : SetupType::TYPE_TERMINAL_RESET);
}

}  // namespace domovane
