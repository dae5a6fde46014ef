#include "home/screens/parent_rows.h"

#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"

namespace domovane {
namespace {

// Their pictures.
constexpr char kTopIcon[] = "n15";
constexpr char kSubIcon[] = "n16";

}  // namespace

void DeviceRowOfParent::ShowDevice(const DevicePtr& device, const char* icon) {
  data = device;
  SetIcon(icon, device->GetController().GetImgUrl());
  SetText("deviceName", device->getName());
}

void DeviceParentTopItem::RefreshWithData(const DevicePtr& device) {
  ShowDevice(device, kTopIcon);
  const CDataMainData& cache = CDataMainData::o();
  const RoomPtr room = cache.GetRoomByID(device->homeGrid);
  const LayerPtr floor = room ? cache.GetLayerByID(room->layer) : nullptr;
  SetText("layName", floor ? floor->name : "");
  SetText("roomName", room ? room->name : "");
}

void DeviceParentSubItem::RefreshWithData(const DevicePtr& device) {
  ShowDevice(device, kSubIcon);
  SetText("roomNameText", device->roomName == "无" ? "" : device->roomName);
}

int ParentRowCount(const DModelMainDeviceInfo& parent, const DeviceList& known) {
  return 1 + static_cast<int>(parent.subDevices.size() + known.size());
}

std::vector<std::string> ParentRowsOf(std::string_view package, const std::any& parent) {
  const auto* opened = std::any_cast<DevicePtr>(&parent);
  const CDataMainData& cache = CDataMainData::o();
  const DevicePtr device = opened && *opened ? cache.GetDeviceByID((*opened)->_id) : nullptr;
  if (!device) return {};
  std::vector<std::string> rows{ui::ItemUrl(package, DeviceParentTopItem::kComponent)};
  const int count = ParentRowCount(*device, cache.GetSubDevicesBySubId(device->subDeviceIds));
  rows.insert(rows.end(), count - 1, ui::ItemUrl(package, DeviceParentSubItem::kComponent));
  return rows;
}

void DrawParentRow(ui::Component& row, int index, const DevicePtr& parent, const DeviceList& known) {
  if (index == 0) return row.As<DeviceParentTopItem>().RefreshWithData(parent);
  const std::size_t nested = parent->subDevices.size();
  const auto sub = static_cast<std::size_t>(index - 1);
  row.As<DeviceParentSubItem>().RefreshWithData(sub < nested ? parent->subDevices[sub] : known[sub - nested]);
}

}  // namespace domovane
