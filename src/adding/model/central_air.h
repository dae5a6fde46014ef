// Adds the Wi-Fi-to-485 box that central air conditioning hangs on.
#pragma once

#include "framework/store/data_module.h"
#include "navigation/records.h"

namespace domovane {

class CDataCentralAir : public CUserDataModule<CDataCentralAir> {
 public:
  CDataCentralAir() : CUserDataModule("CDataCentralAir") {}

  // Adds it to `currentRoom`. KDataWifi485Add follows, whatever the outcome.
  void AddWifi485(std::string_view serialno);

  RoomPtr currentRoom;
};

}  // namespace domovane
