#include "platform/ui/packages.h"

#include <fmt/format.h>

#include <QFile>
#include <QRegularExpression>

#include "base/log.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {

bool Packages::Add(std::string_view name, std::string bytes) {
  static const QRegularExpression kLine(R"(^(.+?)\s*=\s*([\w./-]+\.qml)\s*(\{.*\})?\s*(#.*)?$)");

  const QString root = Scene::Get().library().Mount(std::move(bytes));
  QFile file(':' + root + "/manifest.txt");
  if (root.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;

  Manifest manifest;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QRegularExpressionMatch match = kLine.match(line);
    // A line that fails the pattern has no third capture, so it parses as "{}" and is turned away
    // by hasMatch().
    const auto properties = json::Parse(match.hasCaptured(3) ? match.captured(3).toStdString() : "{}");
    if (!match.hasMatch() || !properties) {
      CLog::Warning(fmt::format("the manifest of \"{}\" has a bad line: {}", name, line.toStdString()));
      continue;
    }
    manifest[match.captured(1).toStdString()] = {("qrc:" + root + '/' + match.captured(2)).toStdString(),
                                                 json::Object(*properties)};
  }
  // Stored only once the manifest has been read, so a bundle that fails to open leaves the former
  // package in place.
  _packages[std::string(name)] = std::move(manifest);
  return true;
}

void Packages::Remove(std::string_view name) {
  _packages.erase(std::string(name));
}

bool Packages::Has(std::string_view name) const {
  return _packages.contains(name);
}

bool Packages::Has(std::string_view name, std::string_view component) const {
  const auto package = _packages.find(name);
  return package != _packages.end() && package->second.contains(component);
}

std::vector<std::string> Packages::ComponentsOf(std::string_view name) const {
  std::vector<std::string> components;
  if (const auto package = _packages.find(name); package != _packages.end()) {
    for (const auto& [component, entry] : package->second) components.push_back(component);
  }
  return components;
}

const Packages::Entry& Packages::Resolve(std::string_view url) const {
  constexpr std::string_view kScheme = "ui://";
  const std::size_t slash = url.find('/', kScheme.size());
  if (!url.starts_with(kScheme) || slash == url.npos)
    throw Error(fmt::format("\"{}\" names no component", url));
  const auto package = _packages.find(url.substr(kScheme.size(), slash - kScheme.size()));
  if (package == _packages.end()) throw Error(fmt::format("{}: the package is not loaded", url));
  const auto entry = package->second.find(url.substr(slash + 1));
  if (entry == package->second.end()) throw Error(fmt::format("{}: the package has no such component", url));
  return entry->second;
}

}  // namespace domovane::ui
