/*
 * Builds the paths for stored data, cached images and resources by joining strings. Written data
 * hangs below the storage path, which has to be set first, while resources come from the assets
 * folder unless the resolver names another copy.
 */
#include "framework/store/paths.h"

#include <stdexcept>

#include "base/text.h"
#include "framework/config/application_config.h"
#include "platform/crypto/crypto.h"
#include "platform/io/files.h"

namespace domovane {

CPathUtils::CPathUtils() : _assetsPath(io::PackedAssetsFolder()) {}

void CPathUtils::SetStoragePath(std::string folder) {
  _storagePath = std::move(folder);
  io::SetPrivateFolder(_storagePath);
  // A write that a kill interrupted leaves its draft beside the file, which kept its old content. The
  // draft is no data, and only takes room.
  io::RemoveDrafts(_storagePath);
}

const std::string& CPathUtils::GetStoragePath() const {
  if (_storagePath.empty()) throw std::logic_error("CPathUtils::SetStoragePath was not called");
  return _storagePath;
}

// User "u1" gives the storage path plus "/data/u1/"; an empty id gives "/data/" alone, with no
// user folder.
std::string CPathUtils::GetUserDataPath(std::string_view userID) const {
  return userID.empty() ? GetDataPath() : GetDataPath() + io::EscapeFileName(userID) + "/";
}

// Makes the folder on each call, then names the file by the MD5 of the URL, so one URL leads to
// the same file each time and its extension is dropped.
std::string CPathUtils::GetCacheImgPath(std::string_view url) const {
  const std::string folder = GetStoragePath() + "/imgCache/";
  io::MakeFolders(folder);
  return folder + Md5(url);
}

std::string CPathUtils::GetStreamingAssetBundlePath(std::string_view path) const {
  return _assetsPath + "/" + std::string(path);
}

std::string CPathUtils::GetStreamingAssetURL(std::string_view path) const {
  return "file://" + GetStreamingAssetBundlePath(path);
}

std::string CPathUtils::GetNotUpdatResourcePath(const std::string& path) const {
  return GetStreamingAssetBundlePath(CApplicationConfig::NOT_UPDATE_RESOURCE_PATH + path);
}

bool CPathUtils::IsStreamAssetFileExist(std::string_view path) const {
  return io::FileExists(GetStreamingAssetBundlePath(path));
}

std::string CPathUtils::GetResourcePath(const std::string& name) const {
  // Without a resolver, or when it returns nothing, the packed path is used; whether that file
  // exists is not checked here.
  const auto downloaded = _resolver ? _resolver(name) : std::nullopt;
  return downloaded.value_or(GetStreamingAssetBundlePath(name));
}

std::string CPathUtils::GetUpdateResourcePath(const std::string& path) const {
  return GetResourcePath(CApplicationConfig::UPDATE_RESOURCE_PATH + path);
}

std::string CPathUtils::GetLocalImgUrl(const std::string& imgPath) const {
  return "file://" + GetResourcePath("img/" + imgPath);
}

std::string CPathUtils::Md5(std::string_view text) {
  return text::ToUpper(crypto::Md5(text));
}

std::string CPathUtils::Md5file(const std::string& path) {
  // A missing file and a failed read end in the same exception.
  const auto digest = io::FileExists(path) ? crypto::Md5OfFile(path) : std::nullopt;
  if (!digest) throw std::runtime_error("md5file() fail, error:cannot read " + path);
  return *digest;
}

}  // namespace domovane
