#include "editing/screens/room_picker.h"

#include "home/model/cache/main_data.h"

namespace domovane {

void RoomPickerList::InitListView() {
  currentRoomIndex = CDataMainData::o().currentRoomIndex();
  InitPickerView();
}

void RoomPickerList::initRoomData() {
  BaseMainDeviceView::initRoomData();
  if (_userHouseList.empty()) c1.SetPage("noRoom");
}

}  // namespace domovane
