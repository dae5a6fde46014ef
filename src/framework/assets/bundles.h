// Reads ".ab" bundles, and lets none through that is damaged or of unknown origin.
//
// A bundle is a binary Qt resource followed by a signature. It holds QML, which is code, so a downloaded
// one counts only if it was signed with the key behind UPDATE_PUBLIC_KEY.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/singleton.h"

namespace domovane {

class Bundles : public Singleton<Bundles> {
 public:
  Bundles();

  // The resource in the bundle `name` ("update/json.ab"): from its downloaded copy if that is current and
  // signed, else from the packed one. `downloaded` learns which.
  std::optional<std::string> Read(const std::string& name, bool* downloaded = nullptr) const;
  // The packed one alone, for when the downloaded one proves unreadable for all its signature.
  std::optional<std::string> ReadPacked(const std::string& name) const;
  // Every bundle that was packed with the app, by the name that Read() takes.
  std::vector<std::string> Names() const;

 private:
  bool IsIntact(const std::string& name, std::string_view packed) const;

  JsonObject _packedFiles;
};

}  // namespace domovane
