// Where the app keeps what it writes, and where it finds the resources packed with it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace domovane {

class CPathUtils : public Singleton<CPathUtils> {
 public:
  // Gives the path of a resource's downloaded copy, or nothing when the packed one is current.
  using Resolver = std::function<std::optional<std::string>(const std::string& name)>;

  CPathUtils();

  // The app's persistent folder. It must be set before any path under it is asked for, at the start, and
  // setting it removes the drafts that an interrupted write left there. No link inside it is followed.
  void SetStoragePath(std::string folder);
  const std::string& GetStoragePath() const;

  // These three end with a slash. An empty user is the global scope.
  std::string GetDataPath() const { return GetStoragePath() + "/data/"; }
  std::string GetUserDataPath(std::string_view userID) const;
  std::string GetUpdateStoragePath() const { return GetStoragePath() + "/update/"; }

  std::string GetCacheImgPath(std::string_view url) const;

  // The packed resources lie in ../assets, seen from the program, unless set otherwise.
  void SetAssetsPath(std::string folder) { _assetsPath = std::move(folder); }
  std::string GetStreamingAssetBundlePath(std::string_view path) const;
  std::string GetStreamingAssetURL(std::string_view path) const;
  std::string GetNotUpdatResourcePath(const std::string& path) const;
  bool IsStreamAssetFileExist(std::string_view path) const;

  // The current copy of a resource: downloaded if the self-update brought one, else packed.
  void SetResolver(Resolver resolver) { _resolver = std::move(resolver); }
  std::string GetResourcePath(const std::string& name) const;
  std::string GetUpdateResourcePath(const std::string& path) const;
  std::string GetLocalImgUrl(const std::string& imgPath) const;

  // In upper-case digits.
  static std::string Md5(std::string_view text);
  // In lower-case digits. Throws when the file cannot be read.
  static std::string Md5file(const std::string& path);

 private:
  std::string _storagePath;
  std::string _assetsPath;
  Resolver _resolver;
};

}  // namespace domovane
