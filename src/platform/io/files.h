// Whole-file reading and writing. Nothing here throws: a failure is an empty or false result.
//
// Below the private folder no link is followed: a path that passes through one, or ends in one, is
// refused, so that nothing planted there can lead a read or a write elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace domovane::io {

// The app's data folder. The folder itself may be a link.
void SetPrivateFolder(const std::string& path);

bool FileExists(const std::string& path);
// Of a file, in bytes.
std::optional<std::int64_t> FileSize(const std::string& path);
// Nothing when the file is larger than `ceiling` bytes: it is not even read. Each kind of file that the
// app reads has a ceiling of its own, past which the file counts as damaged.
std::optional<std::string> ReadFile(const std::string& path, std::int64_t ceiling);
// Any size, for the simulator and the tests, which read what they made themselves.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one step, so a failed write leaves the old content. The file and any folder
// made for it are their owner's alone.
bool WriteFile(const std::string& path, std::string_view bytes);

// Runs in each WriteFile once the file that takes the bytes holds the first half of them: where a test
// stops the process to kill it in the middle of a write. None by default.
void SetWriteHook(void (*hook)(const std::string& path));

// A file written piece by piece, which takes the place of `path` only when it is committed. Until then it
// lies beside it, and is removed if it never is.
class DraftFile {
 public:
  explicit DraftFile(std::string path);
  DraftFile(const DraftFile&) = delete;
  ~DraftFile();

  bool Append(std::string_view bytes);
  bool Commit();
  std::int64_t size() const { return _size; }

 private:
  void Discard();

  std::string _path;
  std::string _draft;
  int _file = -1;
  std::int64_t _size = 0;
};

// Removes every draft below `folder` that a process killed in the middle of a write left behind, links to
// drafts included but never what they lead to. Only while nothing else writes there, as at the start.
void RemoveDrafts(const std::string& folder);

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
