#include "editing/screens/room_picker.h"

#include "home/model/cache/main_data.h"

namespace domovane {

void RoomPickerList::InitView() {
  BaseMainDeviceView::InitView();
  currentRoomIndex = CDataMainData::o().currentRoomIndex();
}

void RoomPickerList::initRoomData() {
  BaseMainDeviceView::initRoomData();
  if (_userHouseList.empty()) c1.SetPage("noRoom");
}

}  // namespace domovane
