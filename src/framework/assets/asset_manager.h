// Keeps a UI package mounted for as long as anything holds it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "platform/ui/component.h"

namespace domovane {

class CAssetManager : public Singleton<CAssetManager> {
 public:
  // A package that cannot be opened is logged; making one of its components then throws.
  void AddPackage(std::string_view name);
  void RemovePackage(std::string_view name);
  // Puts the packed copy of a package in place of its download, whose components proved unusable for all
  // its signature. False when the package is the packed one already.
  bool UsePacked(std::string_view name);

  // A file of a package that is no component, such as a sound. Empty when there is none.
  static std::string ReadAsset(std::string_view packageName, std::string_view fileName);

  template <class T = ui::Component, class... Args>
  static std::shared_ptr<T> CreateObject(std::string_view packageName, std::string_view componentName,
                                         Args&&... args) {
    return ui::Create<T>(packageName, componentName, std::forward<Args>(args)...);
  }

 private:
  std::map<std::string, int, std::less<>> _packagePool;  // The number of holders, never 0.
  std::set<std::string, std::less<>> _downloaded;        // Those held that came from a download.
};

}  // namespace domovane
