/*
 * Draws the row as the base class does, then overwrites its state displays, and calls the
 * subclass's hook last.
 */
#include "home/screens/device_list/picker_row.h"

namespace domovane {

void PickerDeviceItem::RefreshWithData(const DModelMainDeviceItem& row, RoomPtr room) {
  MainDeviceListDeviceItem::RefreshWithData(row, std::move(room));
  BaseDeviceItemView& view = content();
  view.setStatus(1, false);
  view.c2.SetPage("normal");
  view.ShowOffline("");
  OnRowShown(view);
}

}  // namespace domovane
