// The rows of a list of a parent device and the devices that it carries: the parent page, the bridges'
// and the gateways' pages. Each row keeps the device that it shows, for its page's taps.
#pragma once

#include "framework/view/node.h"
#include "navigation/records.h"

namespace domovane {

class DeviceRowOfParent : public QELButton {
 public:
  DevicePtr data;

 protected:
  void ShowDevice(const DevicePtr& device, const char* icon);
};

// The parent: its picture, name, floor and room. In the package "common" as "父子关系-大".
class DeviceParentTopItem : public DeviceRowOfParent {
 public:
  static constexpr char kComponent[] = "父子关系-大";
  void RefreshWithData(const DevicePtr& device);
};

// A device that the parent carries: its picture, name and room label. "父子关系-小".
class DeviceParentSubItem : public DeviceRowOfParent {
 public:
  static constexpr char kComponent[] = "父子关系-小";
  void RefreshWithData(const DevicePtr& device);
};

// A parent's list: the parent, then its `subDevices`, then `known`, the known devices of its `subDeviceIds`.
int ParentRowCount(const DModelMainDeviceInfo& parent, const DeviceList& known);
void DrawParentRow(ui::Component& row, int index, const DevicePtr& parent, const DeviceList& known);

}  // namespace domovane
