// The edits of the current house's floors and rooms. Each shows its outcome as a toast; the tree itself
// changes with the server's next push.
#pragma once

#include <set>
#include <string>

#include "framework/store/data_module.h"

namespace domovane {

class CDataRoomType : public CUserDataModule<CDataRoomType> {
 public:
  CDataRoomType() : CUserDataModule("CDataRoomType") {}

  // A floor on its way in, once the busy indicator has given up on a slow server, is not asked for again,
  // and counts as one of the house's floors for the next choice (`AddingLayers`).
  void AddLayer(int index, const std::string& layerName);
  // The floors of the current house that are on their way in.
  std::set<int> AddingLayers() const;
  // A floor on its way out, once the busy indicator has given up on a slow server, is not asked for again.
  void DeleteLayer(const std::string& layerId);

  // On success these raise KDataAddRoom, KDataUpdateRoom and KDataDeleteRoom. `answered` runs first
  // whatever the answer, told whether it was a success, so that the page that waits can take the next tap,
  // and so that it is the page that asked, and no page opened since, that closes on the answer.
  void AddRoom(const std::string& layerId, const std::string& gridType, const std::string& roomName,
               Callback<bool> answered = {});
  void UpdateRoom(const std::string& gridId, const std::string& name, Callback<bool> answered = {});
  void DeleteRoom(const std::string& homeGridId, Callback<bool> answered = {});

 private:
  void OnLayerAdded(const std::pair<std::string, int>& floor, const Json& reply);
  void OnLayerDeleted(const std::string& layerId, const Json& reply);

  std::set<std::pair<std::string, int>> _addingLayers;  // By the house's id and the floor's index.
  std::set<std::string> _deletingLayers;
};

}  // namespace domovane
