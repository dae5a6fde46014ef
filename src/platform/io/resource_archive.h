// A binary Qt resource held in memory, whose files can be read while it lives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace domovane::io {

class ResourceArchive {
 public:
  // Qt trusts the offsets in a resource, so `bytes` must be known to be whole. Throws if they are no
  // resource.
  explicit ResourceArchive(std::string bytes);
  ~ResourceArchive();
  ResourceArchive(const ResourceArchive&) = delete;
  ResourceArchive& operator=(const ResourceArchive&) = delete;

  std::optional<std::string> Read(std::string_view name) const;

 private:
  std::string _bytes;
  std::string _root;
};

}  // namespace domovane::io
