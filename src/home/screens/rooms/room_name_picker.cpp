// Offers a device one of the usual room names. Whoever hears the choice closes the page.
#include "framework/assets/tables.h"
#include "framework/scene/scene_module.h"
#include "home/model/consts.h"
#include "home/model/records/device.h"
#include "navigation/home.h"

namespace domovane {
namespace {

constexpr char kNoRoom[] = "无";

std::string RoomName(int index) {
  return TableCenter::o().RoomListTable.GetAt(index).roomName;
}

class SelectRoomView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("confirmButton", Bind(&SelectRoomView::Confirm));
    _list.SetVirtual();
    _list.SetRenderer([](ui::Component& row, int index) { row.SetText(RoomName(index)); });
  }

  void InitData() override {
    _list.SetCount(std::ssize(TableCenter::o().RoomListTable));
    _list.SetSelectedIndex(IndexOfOwnRoom());
    _list.ScrollToView(_list.selectedIndex());
  }

  int IndexOfOwnRoom() const {
    const DevicePtr device = EnterParam<DevicePtr>();
    for (int index = 0; device && index < _list.count(); ++index) {
      if (RoomName(index) == device->roomName) return index;
    }
    return 0;
  }

  void Confirm() {
    const DevicePtr device = EnterParam<DevicePtr>();
    if (!device) return;
    const std::string name = RoomName(_list.selectedIndex());
    const DevicePtr copy = device->ShallowCopy();
    copy->SetDescribed(&DModelMainDeviceInfo::roomName, name == kNoRoom ? "" : name);
    Broadcast(CEventConsts::KEventSelectRoomName, copy);
  }

  ui::List& _list = Child<ui::List>("listTable");
};

}  // namespace

void BindRoomNamePicker() {
  BindScreen<SelectRoomView>(screen::CModuleSelectRoom, {"electronics", "房间选择"});
}

}  // namespace domovane
