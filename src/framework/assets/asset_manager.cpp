/*
 * Counts the holders of each UI package, mounting it for the first and removing it after the last.
 * Bundles supplies the bytes, and the names that came from a download are remembered. If such a
 * package cannot be mounted, UsePacked swaps in the packed copy.
 */
#include "framework/assets/asset_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "framework/assets/bundles.h"
#include "framework/config/application_config.h"
#include "framework/store/paths.h"
#include "platform/io/resource_archive.h"
#include "platform/ui/packages.h"

namespace domovane {
namespace {

// A package packed under "notupdate/" is never replaced by a download.
std::string BundleOf(std::string_view package) {
  // The file name is in lower case whatever the caller writes: "Common" becomes "ui/common.ab".
  const std::string path = "ui/" + text::ToLower(package) + ".ab";
  const std::string fixed = CApplicationConfig::NOT_UPDATE_RESOURCE_PATH + path;
  return CPathUtils::o().IsStreamAssetFileExist(fixed) ? fixed
                                                       : CApplicationConfig::UPDATE_RESOURCE_PATH + path;
}

}  // namespace

void CAssetManager::AddPackage(std::string_view name) {
  // Counted before loading, so a package that fails still has a holder and needs its
  // RemovePackage. Later holders don't try the load again.
  if (++_packagePool[std::string(name)] > 1) return;
  bool downloaded = false;
  auto resource = Bundles::o().Read(BundleOf(name), &downloaded);
  // Must precede the fallback below, since UsePacked acts only on names in this set.
  if (downloaded) _downloaded.emplace(name);
  if (resource && ui::Packages::o().Add(name, std::move(*resource))) return;
  // A download can be signed and still unreadable; without its package no screen of it could show.
  if (!UsePacked(name)) CLog::Error("cannot load the package " + std::string(name));
}

bool CAssetManager::UsePacked(std::string_view name) {
  const auto held = _downloaded.find(name);
  if (held == _downloaded.end()) return false;
  // Erased before the packed copy is tried, so a second call returns false instead of loading it
  // again.
  _downloaded.erase(held);
  CLog::Error("the downloaded package " + std::string(name) + " is unusable; using the packed one");
  auto packed = Bundles::o().ReadPacked(BundleOf(name));
  return packed && ui::Packages::o().Add(name, std::move(*packed));
}

std::string CAssetManager::ReadAsset(std::string_view packageName, std::string_view fileName) {
  auto resource = Bundles::o().Read(BundleOf(packageName));
  return resource ? io::ResourceArchive(std::move(*resource)).Read(fileName).value_or("") : "";
}

void CAssetManager::RemovePackage(std::string_view name) {
  const auto held = _packagePool.find(name);
  // An unknown name is ignored. With two holders the first call leaves 1 and returns; the second
  // reaches 0 and unmounts.
  if (held == _packagePool.end() || --held->second > 0) return;
  ui::Packages::o().Remove(name);
  _packagePool.erase(held);
  if (const auto downloaded = _downloaded.find(name); downloaded != _downloaded.end())
    _downloaded.erase(downloaded);
}

}  // namespace domovane
