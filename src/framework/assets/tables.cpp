/*
 * Turns the assets of "json.ab" into tables and the area list. TableManager holds the open
 * archive, which LoadText() needs before any table can be parsed. TableCenter parses its tables at
 * once while that archive is open, whereas ServerDataCenter only notes that its list is due and
 * fetches it later through ReadText(), which can reopen the bundle by itself.
 */
#include "framework/assets/tables.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/assets/bundles.h"
#include "platform/io/resource_archive.h"

namespace domovane {

void TableManager::LoadAll() {
  LoadAssetBundle();
  // This must run between opening and closing: the tables are read through LoadText(), which
  // throws logic_error when no archive is held.
  TableCenter::o().LoadJson();
  ServerDataCenter::o().LoadJson();
  UnLoadAssetBundle();
}

void TableManager::LoadAssetBundle() {
  auto resource = Bundles::o().Read("update/json.ab");
  if (!resource) throw std::runtime_error("cannot open json.ab");
  _jsonBundle = std::make_shared<io::ResourceArchive>(std::move(*resource));
}

std::string TableManager::LoadText(std::string_view name) const {
  if (!_jsonBundle) throw std::logic_error("json.ab is not open");
  auto text = _jsonBundle->Read(name);
  if (!text) throw std::runtime_error(fmt::format("json.ab has no {}", name));
  return std::move(*text);
}

std::string TableManager::LoadAppReviewJson() {
  LoadAssetBundle();
  return LoadText("appReview");
}

std::string TableManager::ReadText(std::string_view name) {
  // An archive that somebody else opened is used and left open; only one opened here is closed
  // again, on success and on a throw alike.
  if (_jsonBundle) return LoadText(name);
  LoadAssetBundle();
  std::optional<std::string> text;
  try {
    text = LoadText(name);
  } catch (...) {
    UnLoadAssetBundle();
    throw;
  }
  UnLoadAssetBundle();
  return std::move(*text);
}

Json TableManager::LoadObject(std::string_view name) const {
  auto table = json::Parse(LoadText(name));
  if (!table || !table->is_object()) throw std::runtime_error(fmt::format("the table {} is malformed", name));
  return std::move(*table);
}

void TableCenter::LoadJson() {
  const TableManager& tables = TableManager::o();
  ButtonListTable = tables.LoadJson<ButtonListConfig>("ButtonList");
  EstateServiceTypeTable = tables.LoadJson<EstateServiceTypeConfig>("EstateServiceType");
  MainDeviceTypeTable = tables.LoadJson<MainDeviceTypeConfig>("MainDeviceType");
  OtherTable = tables.LoadJson<OtherConfig>("Other");
  PushGeTuiMsgTable = tables.LoadJson<PushGeTuiMsgConfig>("PushGeTuiMsg");
  RoomTypeTable = tables.LoadJson<RoomTypeConfig>("RoomType");
  RoomListTable = tables.LoadJson<RoomListConfig>("RoomList");
  ShowDeviceTable = tables.LoadJson<ShowDeviceConfig>("ShowDevice");
  SmartDeviceTable = tables.LoadJson<SmartDeviceConfig>("SmartDevice");
  SoundTable = tables.LoadJson<SoundConfig>("Sound");
  TestIdInfoTable = tables.LoadJson<TestIdInfoConfig>("TestIdInfo");
  VoiceTipsTable = tables.LoadJson<VoiceTipsConfig>("VoiceTips");
  WeatherTable = tables.LoadJson<WeatherConfig>("Weather");
  YsDevicertpeTable = tables.LoadJson<YsDevicertpeConfig>("YsDevicertpe");
}

void ServerDataCenter::LoadJson() {
  // The provinces of an earlier load stay in place until the next Provinces() call reads the new
  // ones.
  _unread = true;
}

const std::vector<ProvinceConfig>& ServerDataCenter::Provinces() {
  // The exchange clears the flag as it tests it, so of many calls after one load only the first
  // parses. Callers get a reference to the member, whose contents change on the first call after
  // another load.
  if (std::exchange(_unread, false)) {
    const auto areas = json::Parse(TableManager::o().ReadText("Area"));
    if (!areas || !ReadInto(*areas, _provinces)) throw std::runtime_error("the area list is malformed");
  }
  return _provinces;
}

}  // namespace domovane
