/*
 * Keeps saved values in a dictionary keyed by file path and writes them out on a three-second
 * timer. SaveData and the loads build the path the same way, so a load finds a pending value
 * before it turns to the disk. A write goes from JSON to cipher to Base64, and a read undoes these
 * steps in reverse.
 */
#include "framework/store/data_store.h"

#include <utility>

#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/store/paths.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/timers.h"
#include "platform/io/files.h"

namespace domovane {

CToolDataStore::CToolDataStore() {
  Timers::o().Add(DELAY_TIME, 0, Bind(&CToolDataStore::FlushData));
}

void CToolDataStore::SaveData(StoredValue data, std::string_view key, bool noCache, std::string_view userID) {
  // Only the latest user is remembered, so the folder is made again when saves switch from one
  // user to another and back.
  if (!userID.empty() && userID != _userWithFolder) {
    io::MakeFolders(CPathUtils::o().GetUserDataPath(userID));
    _userWithFolder = userID;
  }
  const std::string path = PathOf(key, userID);
  if (noCache) {
    _dataDic.erase(path);  // An older value must not overwrite this one at the flush.
    Write(path, data);
  } else {
    _dataDic.insert_or_assign(path, std::move(data));
  }
}

Json CToolDataStore::LoadData(std::string_view key, std::string_view userID) const {
  Json value = Read(PathOf(key, userID));
  // A bare number or text that was saved comes back as null here.
  if (!value.is_structured()) value = nullptr;
  return value;
}

void CToolDataStore::FlushData() {
  // The dictionary is emptied before the first write, so a value saved while a function runs here
  // waits for the next flush instead of disturbing the loop.
  for (const auto& [path, data] : std::exchange(_dataDic, {})) Write(path, data);
}

std::string CToolDataStore::Encode(std::string_view text) {
  const std::string& key = CApplicationConfig::o().KEY_64;
  return crypto::ToBase64(crypto::DesEncrypt(text, key, key).value());
}

std::optional<std::string> CToolDataStore::Decode(std::string_view text) {
  const std::string& key = CApplicationConfig::o().KEY_64;
  const auto cipher = crypto::FromBase64(text);
  return cipher ? crypto::DesDecrypt(*cipher, key, key) : std::nullopt;
}

std::string CToolDataStore::PathOf(std::string_view key, std::string_view userID) {
  return CPathUtils::o().GetUserDataPath(userID) + io::EscapeFileName("data_" + std::string(key));
}

void CToolDataStore::Write(const std::string& path, const StoredValue& data) {
  Guarded([&] {
    if (!io::WriteFile(path, Encode(json::Write(data.ToJson())))) CLog::Error("cannot write " + path);
  });
}

Json CToolDataStore::Read(const std::string& path) const {
  if (const StoredValue* cached = _dataDic.Find(path)) return cached->ToJson();
  const auto file = io::ReadFile(path, kLargestFile);
  const auto text = file ? Decode(*file) : std::nullopt;
  return text ? json::Parse(*text).value_or(Json()) : Json();
}

}  // namespace domovane
