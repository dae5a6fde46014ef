// The home screen, and the screens that edit houses, floors and rooms.
#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "framework/assets/table_rows.h"
#include "framework/core/screens.h"
#include "navigation/records.h"

namespace domovane {

struct DModelRecycleItem;

using RoomCallback = Callback<const RoomPtr&>;

namespace screen {

DOMOVANE_SCREEN(CModuleMainIndex);
DOMOVANE_SCREEN(CModuleMainDeviceListView);  // Its first tab.
DOMOVANE_SCREEN(CModuleMainDeviceListView_Review);
DOMOVANE_SCREEN(CModuleCheckModel);
DOMOVANE_SCREEN(CModuleOutDoor);
DOMOVANE_SCREEN(CModuleMonitor);
DOMOVANE_SCREEN(CModuleRecycleBinView);
DOMOVANE_SCREEN(CModuleRecycleBinDetailView, std::shared_ptr<DModelRecycleItem>);

// Floors and rooms.
DOMOVANE_SCREEN(CModuleRoomTypeView);
DOMOVANE_SCREEN(CModuleChangeLayerName, int);  // The highest floor index in use.
DOMOVANE_SCREEN(CModuleAddRoomView, RoomPtr);  // The room to create.
DOMOVANE_SCREEN(CModuleRoomPropertyView, RoomPtr);
DOMOVANE_SCREEN(CModuleRoomChangeNameView, RoomPtr);
DOMOVANE_SCREEN(CModuleRoomSelectView, RoomCallback);
DOMOVANE_SCREEN(CModuleSelectRoom, DevicePtr);

// Houses and their addresses.
DOMOVANE_SCREEN(CModuleHomeChangeNameView);
DOMOVANE_SCREEN(CModuleProvinces);
DOMOVANE_SCREEN(CModuleCities, std::vector<CityConfig>);
DOMOVANE_SCREEN(CModuleCounties, std::vector<CountyConfig>);
DOMOVANE_SCREEN(CModuleXq, std::string);  // The name of the area whose communities it lists.
DOMOVANE_SCREEN(CModuleAddXqView);
DOMOVANE_SCREEN(CModuleCommunitys);
DOMOVANE_SCREEN(CModuleXqDesc);
DOMOVANE_SCREEN(CModuleHouseDesc);
DOMOVANE_SCREEN(CModuleLayerSetting);

}  // namespace screen
}  // namespace domovane
