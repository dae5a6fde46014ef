// Whole-file reading and writing. Nothing here throws: a failure is an empty or false result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace domovane::io {

bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one step, so a failed write leaves the old content. The file and any folder
// made for it are their owner's alone.
bool WriteFile(const std::string& path, std::string_view bytes);

// Renames within one file system, replacing `to` and making its folder.
bool MoveFile(const std::string& from, const std::string& to);

bool MakeFolders(const std::string& path);

// Removes a file, or a folder with all it holds.
void Remove(const std::string& path);

// Whether `path`, joined to a folder, names something inside that folder.
bool IsInsidePath(std::string_view path);

// Turns any text into the name of one file. Ordinary names stay as they are, and no two texts
// share a result.
std::string EscapeFileName(std::string_view name);

// Where the build puts the resources: ../assets, seen from the running program. No final slash.
std::string PackedAssetsFolder();

}  // namespace domovane::io
