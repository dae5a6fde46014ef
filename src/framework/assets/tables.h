// The reference data in "json.ab": the tables and the area list, loaded once, after the update check.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/containers.h"
#include "base/record.h"
#include "base/singleton.h"
#include "framework/assets/table_rows.h"

namespace domovane {
namespace io {
class ResourceArchive;
}

// Find(key) gives null for a key that is not there. Rows keep the order of their file.
template <class Row>
using Table = QELDictionary<std::string, Row>;

// Reads the bundle. A missing bundle, a missing asset and a malformed one all throw.
class TableManager : public Singleton<TableManager> {
 public:
  // Opens the bundle, fills TableCenter and ServerDataCenter, and closes it.
  void LoadAll();

  void LoadAssetBundle();
  void UnLoadAssetBundle() { _jsonBundle.reset(); }

  std::string LoadText(std::string_view name) const;
  template <class Row>
  Table<Row> LoadJson(std::string_view tableName) const {
    return FromJson<Table<Row>>(LoadObject(tableName));
  }

  // The demo home of the store-review mode. Opens the bundle itself, and leaves it open.
  std::string LoadAppReviewJson();
  // One asset, whether or not the bundle is open; left as it was.
  std::string ReadText(std::string_view name);

 private:
  Json LoadObject(std::string_view name) const;

  std::shared_ptr<io::ResourceArchive> _jsonBundle;
};

// Every table is empty until "KDownloadUpdateComplete".
struct TableCenter : Singleton<TableCenter> {
  void LoadJson();

  Table<ButtonListConfig> ButtonListTable;
  Table<EstateServiceTypeConfig> EstateServiceTypeTable;
  Table<MainDeviceTypeConfig> MainDeviceTypeTable;
  Table<OtherConfig> OtherTable;
  Table<PushGeTuiMsgConfig> PushGeTuiMsgTable;
  Table<RoomTypeConfig> RoomTypeTable;
  Table<RoomListConfig> RoomListTable;
  Table<ShowDeviceConfig> ShowDeviceTable;
  Table<SmartDeviceConfig> SmartDeviceTable;
  Table<SoundConfig> SoundTable;
  Table<TestIdInfoConfig> TestIdInfoTable;
  Table<VoiceTipsConfig> VoiceTipsTable;
  Table<WeatherConfig> WeatherTable;
  Table<YsDevicertpeConfig> YsDevicertpeTable;
};

class ServerDataCenter : public Singleton<ServerDataCenter> {
 public:
  void LoadJson();
  // Read from the bundle and parsed on first use after each load: most runs never open the area picker, and
  // its text alone is a fifth of a megabyte. Empty until loaded.
  const std::vector<ProvinceConfig>& Provinces();

 private:
  bool _unread = false;
  std::vector<ProvinceConfig> _provinces;
};

}  // namespace domovane
