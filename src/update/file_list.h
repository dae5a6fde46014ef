// A list of resource files with their digests: {"files": {name: {"md5", "size"}}}.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace domovane {

class FileList {
 public:
  FileList() = default;
  explicit FileList(JsonObject document) : _document(std::move(document)) {}

  // As large as the HTTP client takes a reply.
  static constexpr std::int64_t kLargestList = 16 << 20;

  // A file that is missing, larger than that, or no JSON object is an empty list.
  static FileList Load(const std::string& path);
  bool Save(const std::string& path) const;

  const JsonObject& files() const { return json::Object(_document, "files"); }
  // Empty for a file that is not listed.
  std::string Md5Of(std::string_view name) const { return json::Text(json::Get(files(), name), "md5"); }
  void SetMd5(std::string_view name, std::string_view md5);

  // The published hash, on a list that was downloaded to its last file.
  std::string hash() const { return json::Text(_document, "hash"); }
  void MarkDone(std::string_view hash);

 private:
  JsonObject _document;
};

}  // namespace domovane
