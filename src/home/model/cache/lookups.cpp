// The questions to a record that only the caches and tables can answer.

#include <unordered_set>

#include "base/text.h"
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/sensors.h"

namespace domovane {
namespace {

// Picked by a house's place in the list, so reordering these changes the pictures that users see.
constexpr const char* kHousePictures[] = {"icon:apartment/accent", "icon:villa/air",
                                          "icon:location_city/openings", "icon:cottage/light"};

// The type's name stands in for an empty name or the placeholder "未命名".
std::string OwnName(const DModelMainDeviceInfo& device) {
  if (device.e_name.empty() || device.e_name == "未命名") return device.getTypeName();
  if (CApplicationConfig::o().edition().renamesMoonlight)
    return text::ReplaceAll(device.e_name, "月光", "柔风");
  return device.e_name;
}

}  // namespace

// Climbs from a slave light to its master and adds one suffix per step: a slave of a slave of
// "Lamp" reads "Lamp 副控 副控". An unknown master ends the climb at the light reached so far.
std::string DModelMainDeviceInfo::getName() const {
  const DModelMainDeviceInfo* named = this;
  std::string suffix;
  std::unordered_set<std::string_view> visited;  // Two lights may each call the other its master.
  while (named->IsLight_slave()) {
    visited.insert(named->_id);
    const DevicePtr master = CDataMainData::o().GetDeviceByID(named->GetProperty("master"));
    if (!master || visited.contains(master->_id)) break;
    // The index keeps the record alive once `master` goes out of scope, and with it the id that
    // `visited` views.
    named = master.get();
    suffix += " 副控";
  }
  return OwnName(*named) + suffix;
}

std::string DModelMainDeviceInfo::getTypeName() const {
  const MainDeviceTypeConfig* row = TableCenter::o().MainDeviceTypeTable.Find(e_type);
  return row ? row->name : "";
}

// The room's own unit decides alone; the floor's hub is asked only when there is no unit with an
// id.
SensorPtr DModelRoomInfo::GetSensor() const {
  if (terminal && !terminal->_id.empty())
    return CDataSensor::o().GetSensorByCentBoxOrTerminalID(terminal->_id);
  const LayerPtr floor = CDataMainData::o().GetLayerByID(layer);
  return floor ? floor->GetSensor() : nullptr;
}

SensorPtr DModelLayerInfo::GetSensor() const {
  return centerBox ? CDataSensor::o().GetSensorByCentBoxOrTerminalID(centerBox->_id) : nullptr;
}

std::string DModelHouseInfo::getIconUrl() const {
  const HouseList houses = CDataMainData::o().homeInfos();
  // The test precedes the decrement, so an empty list is skipped. The fifth house, at position 4,
  // gets picture 4 % 4 = 0 again.
  for (std::size_t position = houses.size(); position-- > 0;) {
    if (houses[position]->_id == _id) return kHousePictures[position % std::size(kHousePictures)];
  }
  return {};
}

}  // namespace domovane
