#include "home/model/houses/room_type.h"

#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/services/service_request.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// The page that waits is leaving, and the event is out, when the toast shows.
void EditRoom(std::string_view route, JsonObject body, OnSuccess success, Callback<bool> answered) {
  const auto onReply = [success, answered](const Json& reply) {
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return answered(false);
    answered(true);
    Broadcast(success.event);
    Tips::Show(success.toast);
  };
  EventCollection::Request(route, std::move(body), Unowned(onReply), Busy::Shown);
}

}  // namespace

void CDataRoomType::AddLayer(int index, const std::string& layerName) {
  const std::string homeId = CDataMainData::o().currentHomeId();
  if (!_addingLayers.emplace(homeId, index).second) return;
  Request(CAppRequestUrlConfig::addLayer, {{"index", index}, {"layerName", layerName}, {"homeId", homeId}},
          Bind(&CDataRoomType::OnLayerAdded, std::pair(homeId, index)), Busy::Shown);
}

std::set<int> CDataRoomType::AddingLayers() const {
  const std::string homeId = CDataMainData::o().currentHomeId();
  std::set<int> indices;
  for (const auto& [home, index] : _addingLayers) {
    if (home == homeId) indices.insert(index);
  }
  return indices;
}

void CDataRoomType::OnLayerAdded(const std::pair<std::string, int>& floor, const Json& reply) {
  _addingLayers.erase(floor);
  if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Tips::Show(CDataStringConsts::SHOW_ADD_LAYER_SUC);
}

void CDataRoomType::DeleteLayer(const std::string& layerId) {
  if (!_deletingLayers.insert(layerId).second) return;
  Request(CAppRequestUrlConfig::removeLayer, {{"layerId", layerId}},
          Bind(&CDataRoomType::OnLayerDeleted, layerId), Busy::Shown);
}

void CDataRoomType::OnLayerDeleted(const std::string& layerId, const Json& reply) {
  _deletingLayers.erase(layerId);
  if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Tips::Show(CDataStringConsts::SHOW_DEL_LAYER_SUC);
}

void CDataRoomType::AddRoom(const std::string& layerId, const std::string& gridType,
                            const std::string& roomName, Callback<bool> answered) {
  EditRoom(CAppRequestUrlConfig::addGrid, {{"layerId", layerId}, {"name", roomName}, {"gridType", gridType}},
           {CDataStringConsts::SHOW_ADD_ROOM_SUC, CDataConsts::KDataAddRoom}, std::move(answered));
}

void CDataRoomType::UpdateRoom(const std::string& gridId, const std::string& name, Callback<bool> answered) {
  EditRoom(CAppRequestUrlConfig::updateGridName, {{"gridId", gridId}, {"name", name}},
           {CDataStringConsts::SHOW_CHANGE_ROOM_SUC, CDataConsts::KDataUpdateRoom}, std::move(answered));
}

void CDataRoomType::DeleteRoom(const std::string& homeGridId, Callback<bool> answered) {
  EditRoom(CAppRequestUrlConfig::removeGrid, {{"homeGridId", homeGridId}},
           {CDataStringConsts::SHOW_DEL_ROOM_SUC, CDataConsts::KDataDeleteRoom}, std::move(answered));
}

}  // namespace domovane
