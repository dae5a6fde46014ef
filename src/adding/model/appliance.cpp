#include "adding/model/appliance.h"

#include "navigation/adding.h"

namespace domovane {

CDataDev& BeginAppliance(const RoomPtr& room, std::string_view kind) {
  CDataDev& context = CDataDev::o();
  context.SetCurrentRoom(room);
  context.SetType(std::string(kind));
  context.SetName("未命名");
  context.SetBrand({});
  context.SetProvider({});
  return context;
}

void ChooseBrand(const RoomPtr& room, std::string_view kind, std::string_view televisionId) {
  CDataDev& context = BeginAppliance(room, kind);
  if (kind == "setTopBox" || kind == "box") context.SetParentDeviceId(std::string(televisionId));
  Screens::Enter(kind == "setTopBox" ? screen::CModuleDeviceBrandSetTopBoxView
                                     : screen::CModuleDeviceBrandView);
}

}  // namespace domovane
