#include "home/screens/rooms/rows.h"

#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "home/model/cache/main_data.h"
#include "home/model/houses/room_type.h"
#include "home/model/services/device_manager.h"
#include "navigation/home.h"

namespace domovane {
namespace {

constexpr char kEditKey[] = "n70";

}  // namespace

void ShowHouseHeading(ui::Component& page) {
  const HousePtr house = CDataMainData::o().currentHome();
  if (!house) return;
  page.SetIcon("com_room/loader_icon", house->getIconUrl());
  page.SetText("com_room/text_name", house->floorName);
  page.SetText("com_room/text_type", house->surname + "幢" + house->homeNumber + "室");
}

RoomTypeLayerItemView::RoomTypeLayerItemView() {
  OnClick("delete_layer_view", Bind(&RoomTypeLayerItemView::AskToDelete));
}

void RoomTypeLayerItemView::RefreshWithData(int index, bool canDeleteLayer, const LayerPtr& layer) {
  layerInfo = layer;
  SetVisible("delete_layer_view", canDeleteLayer);
  SetPage("c1", index == 0 ? "first" : "later");
  SetText("text_layer_name", layer->name);
}

void RoomTypeLayerItemView::HideLayer() {
  SetVisible("layer", false);
  SetVisible("delete_layer_view", false);
  SetHeight(1);
}

// By the time of the answer this row may show another floor.
void RoomTypeLayerItemView::AskToDelete() {
  QuestionDialog::PopWithMessage(CDataStringConsts::QUEST_DELETELAYER,
                                 Unowned([id = layerInfo->_id] { CDataRoomType::o().DeleteLayer(id); }));
}

RoomTypeItemView::RoomTypeItemView() {
  OnClick(kEditKey, Bind(&RoomTypeItemView::OnEdit));
}

void RoomTypeItemView::RefreshWithData(const RoomPtr& shown, bool showLine) {
  room = shown;
  SetVisible("line", showLine);
  SetIcon("loader_icon", DeviceManager::GetRoomImgByType(room->gridType));
  SetText("text_room_name", room->name);
}

void RoomTypeItemView::OnEdit(EventContext& tap) {
  tap.StopPropagation();
  Screens::Enter(screen::CModuleRoomPropertyView, room);
}

}  // namespace domovane
