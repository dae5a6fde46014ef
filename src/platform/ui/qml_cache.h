// Qt keeps what it compiles of each QML file in the user's cache folder, under a digest of the file's path,
// and never forgets an entry. A package is mounted under a digest of its content and the kit's, so each new
// bundle of a package leaves the entries of the one before it behind, never to be read again.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace domovane::ui {

class StaleQmlCache {
 public:
  // Keeps the entries of the kit and of Qt's own QML.
  StaleQmlCache();

  // Keeps the entries of a bundle that a package may now be mounted from. Reads no QML.
  void Keep(std::string_view bundle);
  // Removes every other compiled file of the cache. Returns how many.
  int Remove();

  // The name of the file in which Qt keeps what it compiled of the source at `path`, ":/root/a.qml" for
  // "qrc:/root/a.qml".
  static std::string EntryOf(std::string_view path);
  // The root that a bundle is mounted under beside the kit of stamp `kit`; empty when it is no resource.
  static std::string RootOf(std::string_view bundle, std::string_view kit);

 private:
  std::set<std::string> _kept;  // The entries' file names.
};

}  // namespace domovane::ui
