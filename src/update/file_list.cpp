#include "update/file_list.h"

#include "platform/io/files.h"

namespace domovane {

FileList FileList::Load(const std::string& path) {
  const auto document = json::Parse(io::ReadFile(path, kLargestList).value_or(""));
  return document ? FileList(json::Object(*document)) : FileList();
}

bool FileList::Save(const std::string& path) const {
  return io::WriteFile(path, json::Write(_document));
}

void FileList::SetMd5(std::string_view name, std::string_view md5) {
  Json& files = _document["files"];
  if (!files.is_object()) files.emplace_object();
  files.get_object()[name] = JsonObject{{"md5", md5}};
}

void FileList::MarkDone(std::string_view hash) {
  _document["hash"] = hash;
  _document["done"] = true;
}

}  // namespace domovane
