#include "platform/ui/qml_cache.h"

#include <private/qv4executablecompilationunit_p.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QResource>

#include "platform/ui/internal/library.h"

namespace domovane::ui {
namespace {

// Where a bundle is mounted while its files are listed.
constexpr char kListing[] = "/qml-cache-listing";

// The name of the file in which Qt keeps what it compiled of the source at `path` (":/root/a.qml" for
// "qrc:/root/a.qml"): the SHA-1 of the path, and the file's suffixes with a "c". Qt's own function for it
// asks for the cache folder and makes it at every call, most of the time of all this.
std::string NameOf(const QString& path) {
  const QString file = path.mid(path.lastIndexOf('/') + 1);
  const qsizetype dot = file.indexOf('.');
  const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
  return (digest + '.' + file.mid(dot + 1).toUtf8() + 'c').toStdString();
}

// Every source under `folder` (":/root" or a path on disk), with `named` in place of the folder.
void KeepEntries(const QString& folder, const QString& named, std::set<std::string>& kept) {
  for (QDirIterator file(folder, {"*.qml", "*.js", "*.mjs"}, QDir::Files, QDirIterator::Subdirectories);
       file.hasNext();) {
    kept.insert(NameOf(named + file.next().mid(folder.size())));
  }
}

}  // namespace

StaleQmlCache::StaleQmlCache() {
  KeepEntries(":/kit", ":/kit", _kept);
  const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
  KeepEntries(imports, imports, _kept);
}

void StaleQmlCache::Keep(std::string_view bundle) {
  const QString root = Library::RootOf(bundle);
  const auto* data = reinterpret_cast<const uchar*>(bundle.data());
  if (root.isEmpty() || !QResource::registerResource(data, kListing)) return;
  KeepEntries(QString(":") + kListing, ':' + root, _kept);
  QResource::unregisterResource(data, kListing);
}

std::string StaleQmlCache::EntryOf(std::string_view path) {
  return NameOf(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
}

std::string StaleQmlCache::RootOf(std::string_view bundle, std::string_view kit) {
  return Library::RootOf(bundle, QByteArrayView(kit.data(), static_cast<qsizetype>(kit.size())))
      .toStdString();
}

int StaleQmlCache::Remove() {
  QDir cache(QFileInfo(QV4::ExecutableCompilationUnit::localCacheFilePath(QUrl("qrc:/kit/qmldir"))).path());
  int removed = 0;
  for (QDirIterator entry(cache.path(), {"*.qmlc", "*.jsc", "*.mjsc"}, QDir::Files); entry.hasNext();) {
    entry.next();
    if (!_kept.contains(entry.fileName().toStdString()) && cache.remove(entry.fileName())) ++removed;
  }
  return removed;
}

}  // namespace domovane::ui
