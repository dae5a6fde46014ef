// A room's hub and unit as the add page found them, and what they allow to be added.
#pragma once

#include <string>

#include "home/model/records/home_tree.h"

namespace domovane {

struct RoomHardware {
  RoomHardware() = default;
  explicit RoomHardware(RoomPtr room);

  // Whether a radio device (`isLight`) or an infrared one can be added. If not, the user is asked whether to
  // bind what is missing, or to get help with what is offline.
  bool centerT(bool isLight) const;
  // The test for radio devices; a hub of an earlier generation then refuses them with a toast.
  bool AdmitsV2Device() const;
  bool hasEarlyHub() const { return centerbox && (centerbox->isLumBra() || centerbox->isSorVik()); }

  // Starts the set-up of whatever hub, unit or switch panel the scanned text names, or rejects it.
  void AddByCode(const std::string& scanned) const;

  RoomPtr currentRoom;
  CenterBoxPtr centerbox;
  TerminalPtr terminal;
};

}  // namespace domovane
