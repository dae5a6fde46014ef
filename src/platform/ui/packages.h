// The mounted UI packages, and the components that their manifests name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/singleton.h"

namespace domovane::ui {

class Packages : public Singleton<Packages> {
 public:
  struct Entry {
    std::string file;
    JsonObject properties;
  };

  // Mounts a binary Qt resource with "manifest.txt" at its root, in place of
  // any package of that name. False when the bytes are no such thing. QML is
  // code: check where the bytes came from first.
  bool Add(std::string_view name, std::string bytes);
  // Components already made live on, and the compiled QML is kept for the next
  // Add() of the same bytes.
  void Remove(std::string_view name);

  bool Has(std::string_view name) const;
  bool Has(std::string_view name, std::string_view component) const;
  std::vector<std::string> ComponentsOf(std::string_view name) const;
  // What "ui://package/component" is made from. Throws ui::Error when there is
  // no such component.
  const Entry& Resolve(std::string_view url) const;

 private:
  using Manifest = std::map<std::string, Entry, std::less<>>;

  std::map<std::string, Manifest, std::less<>> _packages;
};

}  // namespace domovane::ui
