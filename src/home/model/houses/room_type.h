// The edits of the current house's floors and rooms. Each shows its outcome as a toast; the tree itself
// changes with the server's next push.
#pragma once

#include <string>

#include "framework/store/data_module.h"

namespace domovane {

class CDataRoomType : public CUserDataModule<CDataRoomType> {
 public:
  CDataRoomType() : CUserDataModule("CDataRoomType") {}

  void AddLayer(int index, const std::string& layerName);
  void DeleteLayer(const std::string& layerId);

  // On success these raise KDataAddRoom, KDataUpdateRoom and KDataDeleteRoom.
  void AddRoom(const std::string& layerId, const std::string& gridType, const std::string& roomName);
  void UpdateRoom(const std::string& gridId, const std::string& name);
  void DeleteRoom(const std::string& homeGridId);
};

}  // namespace domovane
