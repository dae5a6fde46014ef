// What the lists of a house's floors, rooms and devices share: the heading, and the floor and room rows.
#pragma once

#include "framework/view/scene.h"
#include "home/model/records/home_tree.h"

namespace domovane {

// Fills a page's "com_room" with the current house's picture, name and address.
void ShowHouseHeading(ui::Component& page);

// A floor's name, at the top of the card that holds its rows.
class RoomTypeLayerItemView : public QELSprite {
 public:
  static constexpr char kUrl[] = "ui://common/Item_楼层";

  RoomTypeLayerItemView();

  void RefreshWithData(int index, bool canDeleteLayer, const LayerPtr& layer);
  void RefreshWithData(int index, const LayerPtr& layer) { RefreshWithData(index, false, layer); }
  // Leaves nothing of the row but the gap after it.
  void HideLayer();

  LayerPtr layerInfo;

 private:
  void AskToDelete();
};

class RoomTypeItemView : public QELSprite {
 public:
  static constexpr char kUrl[] = "ui://common/Item_房屋结构";

  RoomTypeItemView();

  void RefreshWithData(const RoomPtr& shown, bool showLine);

  RoomPtr room;

 private:
  void OnEdit(EventContext& tap);
};

}  // namespace domovane
