#include "adding/model/appliance.h"

#include "navigation/adding.h"

namespace domovane {

CDataDev& BeginAppliance(const RoomPtr& room, std::string_view kind) {
  CDataDev& context = CDataDev::o();
  context.currentRoom = room;
  context.type = kind;
  context.name = "未命名";
  context.brand.clear();
  context.provider = {};
  return context;
}

void ChooseBrand(const RoomPtr& room, std::string_view kind, std::string_view televisionId) {
  CDataDev& context = BeginAppliance(room, kind);
  if (kind == "setTopBox" || kind == "box") context.parentDeviceId = televisionId;
  Screens::Enter(kind == "setTopBox" ? screen::CModuleDeviceBrandSetTopBoxView
                                     : screen::CModuleDeviceBrandView);
}

}  // namespace domovane
