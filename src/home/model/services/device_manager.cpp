/*
 * Turns device kinds, room types, estate services and set-up models into picture addresses by
 * looking up rows in the shared tables. Most lookups go through PictureOf, which picks a row and a
 * column and passes the cell to IconUrl. Set-up pictures take another path: GetSmartDeviceConfig
 * finds the model's row, and SetupPicture builds the address without a substitute row. Nothing is
 * kept between calls, so the results depend on what TableCenter holds at the time.
 */
#include "home/model/services/device_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "framework/assets/tables.h"
#include "framework/store/paths.h"

namespace domovane {
namespace {

constexpr std::string_view kGlyphScheme = "icon:";

// The pictures that belong to one model or key, and so to no row of a table.
constexpr std::pair<std::string_view, std::string_view> kNamedPictures[] = {
    {"设备类型_开关2_zpk", "icon:view_agenda/light"},
    {"设备类型_开关3_zpk", "icon:table_rows/light"},
    {"设备类型-百度音箱", "icon:smart_display/accent"},
    {"设备类型_乐珀珀_添加", "icon:speaker_phone/accent"},
    {"设备类型_灯31", "icon:looks_one/light"},
    {"设备类型_灯32", "icon:looks_two/light"},
    {"设备类型_灯33", "icon:looks_3/light"},
    {"anniu1", "icon:filter_1/light"},
    {"anniu2", "icon:filter_2/light"},
    {"anniu3", "icon:filter_3/light"},
};

// `column` is a pointer to member, so one lookup serves tables with different row types. The test
// for an empty table must stay first, because a missing type falls back to begin(), which may not
// be dereferenced there.
template <class Row>
std::string PictureOf(const Table<Row>& table, const std::string& type, std::string Row::*column) {
  if (table.empty()) return {};
  const Row* row = table.Find(type);
  return DeviceManager::IconUrl((row ? *row : table.begin()->second).*column);
}

// A row names either a glyph, which serves every mode, or a family of image files.
std::string SetupPicture(const std::string& model, std::string_view mode) {
  const SmartDeviceConfig* row = DeviceManager::GetSmartDeviceConfig(model);
  if (!row || row->configicon.empty()) return {};
  if (row->configicon.starts_with(kGlyphScheme)) return row->configicon;
  return CPathUtils::o().GetLocalImgUrl(fmt::format("smartconfig/{}{}.png", row->configicon, mode));
}

}  // namespace

// Named pictures match on the whole name and are tried first: "anniu2" gives
// "icon:filter_2/light". Text that already starts with "icon:" is returned unchanged, and anything
// else gives an empty string, which GetDeviceImgByType relies on for its fallback.
std::string DeviceManager::IconUrl(std::string_view item) {
  for (const auto& [name, url] : kNamedPictures) {
    if (name == item) return std::string(url);
  }
  return item.starts_with(kGlyphScheme) ? std::string(item) : std::string();
}

std::string DeviceManager::GetDeviceImgByType(const std::string& type, int icon) {
  using Row = MainDeviceTypeConfig;
  const Table<Row>& table = TableCenter::o().MainDeviceTypeTable;
  // Any other number, 3 included, selects the plain icon. If the chosen variant yields no address,
  // the plain icon of the same row is used instead.
  const auto column = icon == 1   ? &Row::icon1
                      : icon == 2 ? &Row::icon2
                      : icon == 4 ? &Row::icon4
                                  : &Row::icon;
  const std::string variant = PictureOf(table, type, column);
  return variant.empty() ? PictureOf(table, type, &Row::icon) : variant;
}

std::string DeviceManager::GetDeviceConfigImgByType(const std::string& type) {
  return PictureOf(TableCenter::o().MainDeviceTypeTable, type, &MainDeviceTypeConfig::configicon);
}

std::string DeviceManager::GetYsDeviceImgByType(const std::string& type) {
  return PictureOf(TableCenter::o().YsDevicertpeTable, type, &YsDevicertpeConfig::url);
}

std::string DeviceManager::GetRoomImgByType(const std::string& type, bool big) {
  return PictureOf(TableCenter::o().RoomTypeTable, type,
                   big ? &RoomTypeConfig::icon : &RoomTypeConfig::smallIcon);
}

std::string DeviceManager::GetEstateImgByType(const std::string& type) {
  return PictureOf(TableCenter::o().EstateServiceTypeTable, type, &EstateServiceTypeConfig::icon);
}

const SmartDeviceConfig* DeviceManager::GetSmartDeviceConfig(const std::string& model) {
  const Table<SmartDeviceConfig>& table = TableCenter::o().SmartDeviceTable;
  if (const SmartDeviceConfig* row = table.Find(model)) return row;
  // A key may list several models separated by ";", which an exact lookup misses: "m2" finds the
  // row keyed "m1;m2", while "m" does not, as whole pieces are compared. An exact key wins over a
  // listed one, then the first row in table order. The pointer refers to the table's own row, so
  // it must not outlive that.
  for (const auto& [models, row] : table) {
    if (std::ranges::count(text::Split(models, ";"), model) > 0) return &row;
  }
  return nullptr;
}

std::string DeviceManager::GetSmartDeviceConfigImgByType(const std::string& model) {
  return SetupPicture(model, "");
}

// The mode is a file name suffix: a configicon of "plug" gives smartconfig/plug-普通.png here. For a
// glyph the suffix is ignored.
std::string DeviceManager::GetSmartDeviceConfigImgByTypeWithNor(const std::string& model) {
  return SetupPicture(model, "-普通");
}

std::string DeviceManager::GetSmartDeviceConfigImgByTypeWithAp(const std::string& model) {
  return SetupPicture(model, "-热点");
}

std::string AirManager::GetWindString(int windType) {
  constexpr const char* kSpeeds[] = {"小风", "中风", "大风"};
  // Speeds count from 1, so 2 reads index 1, "中风". Numbers outside 1 to 3, such as 0 or negatives,
  // give "自动" and never reach the array.
  return windType >= 1 && windType <= 3 ? kSpeeds[windType - 1] : "自动";
}

}  // namespace domovane
