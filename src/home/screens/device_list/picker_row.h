// The row of a device picker. What is picked is a device to act on later, so the row shows nothing of what
// the device does now: no switch, no state, and an offline device looks like an online one.
#pragma once

#include "home/screens/device_list/device_row.h"

namespace domovane {

// A picker's row fills in only what it shows besides, and what a tap does (OnItemClick()).
class PickerDeviceItem : public MainDeviceListDeviceItem {
 public:
  using MainDeviceListDeviceItem::MainDeviceListDeviceItem;

  void RefreshWithData(const DModelMainDeviceItem& row, RoomPtr room) final;

 protected:
  // Once the row shows its device.
  virtual void OnRowShown(BaseDeviceItemView& /*view*/) {}
};

}  // namespace domovane
