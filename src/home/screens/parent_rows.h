// The rows of a list of a parent device and the devices that it carries: the parent page, the bridges'
// and the gateways' pages. Each row keeps the device that it shows, for its page's taps.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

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

// The rows of `package` that the list of a page that opens with the parent's record shows, an address for
// each, as the cache has the parent: for the copies made ahead of its first opening (PlainScreen::builds).
std::vector<std::string> ParentRowsOf(std::string_view package, const std::any& parent);

}  // namespace domovane
