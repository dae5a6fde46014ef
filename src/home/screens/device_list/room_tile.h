// The tiles of the room strip, and the row that shows a room's climate.
#pragma once

#include "framework/view/node.h"
#include "home/model/records/home_tree.h"
#include "platform/ui/ui.h"

namespace domovane {

// The ids of the strip's two entries that are no rooms: the whole house, and the outdoors.
inline constexpr char kAllRoomsId[] = "all";
inline constexpr char kOutdoorsId[] = "out";

// "common/Item_房间列表".
class BaseHouseItemView : public QELButton {
 public:
  void RefreshWithData(const DModelRoomInfo& room);

 private:
  void ShowOutdoors();
  void ShowClimate(double temperature, int running);
  void setTemperature(double temperature, bool isTween);

  ui::Controller& _state = controller("c1");
  ui::Arc& _blueCircle = Child<ui::Arc>("circle_blue");
  ui::Arc& _redCircle = Child<ui::Arc>("circlr_red");
  std::optional<double> _temperature;
};

// "common/Item_温度_湿度". Either text may carry its unit and a fraction.
class BaseTopItemView : public QELSprite {
 public:
  void RefreshWithData(std::string_view temperature, std::string_view humidity, bool isShowLineTop);
};

}  // namespace domovane
