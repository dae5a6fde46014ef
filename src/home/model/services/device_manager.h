// The pictures and set-up rows of device kinds, room types and estate services, from the tables.
#pragma once

#include <string>
#include <string_view>

#include "framework/assets/table_rows.h"

namespace domovane {

// Every picture is an address for a loader. A type that its table lacks shows the table's first row.
struct DeviceManager {
  // The address of a table's icon column, or of a named picture such as "设备类型_开关3_zpk"; empty for a
  // name that has none.
  static std::string IconUrl(std::string_view item);

  // `icon` 1, 2 or 4 asks for the variant with that many keys.
  static std::string GetDeviceImgByType(const std::string& type, int icon = 0);
  static std::string GetDeviceConfigImgByType(const std::string& type);
  static std::string GetYsDeviceImgByType(const std::string& type);
  static std::string GetRoomImgByType(const std::string& type, bool big = false);
  static std::string GetEstateImgByType(const std::string& type);

  // Null for a model that no row lists.
  static const SmartDeviceConfig* GetSmartDeviceConfig(const std::string& model);
  // A model's set-up picture: plain, for smart-config, and for its access point. Empty without a row.
  static std::string GetSmartDeviceConfigImgByType(const std::string& model);
  static std::string GetSmartDeviceConfigImgByTypeWithNor(const std::string& model);
  static std::string GetSmartDeviceConfigImgByTypeWithAp(const std::string& model);
};

struct AirManager {
  static std::string GetWindString(int windType);
};

}  // namespace domovane
