/*
 * Reads, writes, moves and removes files by path, and refuses malformed paths and those that lead
 * through a link below the private folder. The operations ask MayUse(), which checks the whole
 * path, or MayReplace(), which leaves out the last step, and report failure as false or nothing.
 * New contents go to a draft beside the target, which a rename then puts in place, so a reader
 * meets the old contents or the whole of the new. Until SetPrivateFolder() is called, links are
 * not checked. RemoveDrafts() clears what an interrupted write left behind.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "base/singleton.h"

namespace domovane::io {
namespace {

struct PrivateFolder : Singleton<PrivateFolder> {
  std::string path;  // absolute, without a final slash
};

// Whether the path leads through no link below the private folder. Steps that do not exist yet pass,
// since whatever makes them makes folders, never links.
bool FollowsNoLink(std::string_view path) {
  const std::string& root = PrivateFolder::o().path;
  // Paths outside the private folder pass unchecked. The test for a slash keeps "/data/app2" from
  // counting as inside "/data/app".
  if (root.empty() || !path.starts_with(root) || (path.size() > root.size() && path[root.size()] != '/'))
    return true;
  std::string step = root;
  // Grows the path one step at a time: below "/data/app", the rest "/a//b" is looked at as
  // "/data/app/a" and then "/data/app/a//b"; the lone slash between them is skipped.
  for (std::string_view rest = path.substr(root.size()); !rest.empty();) {
    const size_t end = std::min(rest.find('/', 1), rest.size());
    step.append(rest.substr(0, end));
    rest.remove_prefix(end);
    if (step.back() == '/') continue;
    struct stat status {};
    if (::lstat(step.c_str(), &status) != 0) return true;
    if (S_ISLNK(status.st_mode)) return false;
  }
  return true;
}

void (*writeHook)(const std::string& path) = nullptr;

// The system would read a path only up to its first NUL, and so reach another file.
bool IsWellFormed(std::string_view path) {
  return !path.empty() && path.find('\0') == std::string_view::npos;
}

bool MayUse(std::string_view path) {
  return IsWellFormed(path) && FollowsNoLink(path);
}

// Renaming onto a link replaces the link, so only the way to it matters.
bool MayReplace(std::string_view path) {
  // For "a/b" this checks "a/". Without a slash, npos + 1 wraps to 0 and there is no way to check.
  return IsWellFormed(path) && FollowsNoLink(path.substr(0, path.rfind('/') + 1));
}

// MakeFolders() calls back here for its own parent, so missing folders are made from the outermost
// inwards.
bool MakeFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 || MakeFolders(path.substr(0, slash));
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes, or none when a signal interrupts it; the loop goes
    // on with the rest.
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::optional<std::string> ReadAll(int file, std::int64_t ceiling) {
  struct stat status {};
  // Asked of the open file, not of its path, so the answer is about the very file that is read. A
  // size equal to the ceiling passes.
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > ceiling)
    return std::nullopt;
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  for (size_t filled = 0; filled < bytes.size();) {
    const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
    // An end before the known size means that the file shrank meanwhile, and a part is not
    // returned. One that grew is read up to its former size.
    if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
    if (count > 0) filled += static_cast<size_t>(count);
  }
  return bytes;
}

constexpr std::string_view kDraftPrefix = ".draft-";

// In the target's own folder, since rename() cannot cross file systems: "/a/b.txt" gives
// "/a/.draft-XXXXXX", whose X's mkostemp() fills in.
std::string DraftBeside(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1) + std::string(kDraftPrefix) + "XXXXXX";
}

}  // namespace

void SetPrivateFolder(const std::string& path) {
  std::string& root = PrivateFolder::o().path;
  // A final slash left on would make the slash test in FollowsNoLink() miss, and the paths inside
  // would go unchecked.
  root = path;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return MayUse(path) && std::filesystem::is_regular_file(path, error);
}

std::optional<std::int64_t> FileSize(const std::string& path) {
  struct stat status {};
  if (!MayUse(path) || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

std::optional<std::string> ReadFile(const std::string& path, std::int64_t ceiling) {
  if (!MayUse(path)) return std::nullopt;
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return std::nullopt;
  auto bytes = ReadAll(file, ceiling);
  ::close(file);
  return bytes;
}

std::optional<std::string> ReadFile(const std::string& path) {
  return ReadFile(path, std::numeric_limits<std::int64_t>::max());
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  if (!MayReplace(path) || !MakeFolderOf(path)) return false;
  std::string draft = DraftBeside(path);
  const int file = ::mkostemp(draft.data(), O_CLOEXEC);  // made with mode 0600
  if (file < 0) return false;
  bool written = true;
  // With a hook set, it runs when the draft holds the first half and `path` still its old
  // contents: of 5 bytes, 2 go before it and 3 after.
  if (writeHook) {
    written = WriteAll(file, bytes.substr(0, bytes.size() / 2));
    writeHook(path);
    bytes.remove_prefix(bytes.size() / 2);
  }
  written = written && WriteAll(file, bytes);
  // close() stands first so that it runs even after a failed write, and an error that it reports
  // keeps the draft from replacing the file.
  if (::close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  ::unlink(draft.c_str());
  return false;
}

DraftFile::DraftFile(std::string path) : _path(std::move(path)) {
  if (!MayReplace(_path) || !MakeFolderOf(_path)) return;
  _draft = DraftBeside(_path);
  _file = ::mkostemp(_draft.data(), O_CLOEXEC);  // made with mode 0600
  // The empty name tells Discard() that there is nothing to unlink; the negative descriptor makes
  // Append() and Commit() return false.
  if (_file < 0) _draft.clear();
}

DraftFile::~DraftFile() {
  Discard();
}

bool DraftFile::Append(std::string_view bytes) {
  // One failed write ends the draft, so later calls fail too and no file with a gap can be
  // committed.
  if (_file < 0 || !WriteAll(_file, bytes)) {
    Discard();
    return false;
  }
  _size += std::ssize(bytes);
  return true;
}

bool DraftFile::Commit() {
  if (_file < 0) return false;
  // The descriptor is forgotten as it is closed, so that Discard() does not close it again.
  const bool closed = ::close(std::exchange(_file, -1)) == 0;
  // Asked again, since the way to the file may have changed after the constructor looked.
  if (closed && MayReplace(_path) && std::rename(_draft.c_str(), _path.c_str()) == 0) {
    _draft.clear();
    return true;
  }
  Discard();
  return false;
}

void DraftFile::Discard() {
  if (_file >= 0) ::close(std::exchange(_file, -1));
  if (!_draft.empty()) ::unlink(std::exchange(_draft, {}).c_str());
}

void SetWriteHook(void (*hook)(const std::string& path)) {
  writeHook = hook;
}

void RemoveDrafts(const std::string& folder) {
  if (!MayUse(folder)) return;
  namespace fs = std::filesystem;
  std::error_code error;
  // The iterator does not enter linked folders, and `remove` takes a link itself.
  std::vector<fs::path> drafts;
  for (auto entry =
           fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code kind;
    // symlink_status() judges a link by itself, so a link with a draft's name goes even if it
    // leads to a folder, while a real folder of such a name stays.
    if (entry->path().filename().string().starts_with(kDraftPrefix) &&
        !fs::is_directory(entry->symlink_status(kind))) {
      drafts.push_back(entry->path());
    }
  }
  // Removed only after the walk, so that the folders do not change under the iterator.
  for (const fs::path& draft : drafts) fs::remove(draft, error);
}

bool MoveFile(const std::string& from, const std::string& to) {
  // Replaces a file already at `to`. A move to another file system fails and leaves `from` in
  // place.
  return MayReplace(from) && MayReplace(to) && MakeFolderOf(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool MakeFolders(const std::string& path) {
  if (!MayUse(path)) return false;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return true;
  if (!MakeFolderOf(path)) return false;
  // The second look accepts a folder that someone else made since the first, and a path with a
  // final slash, whose folder MakeFolderOf() has just made.
  return ::mkdir(path.c_str(), S_IRWXU) == 0 || std::filesystem::is_directory(path, error);
}

void Remove(const std::string& path) {
  // A link itself goes, but never what it leads to.
  std::string_view exact = path;
  while (exact.size() > 1 && exact.ends_with('/')) exact.remove_suffix(1);
  std::error_code error;
  // With its final slash, "link/" would be checked as the way to something, and the link inside
  // the private folder refused.
  if (MayReplace(exact)) std::filesystem::remove_all(std::string(exact), error);
}

bool IsInsidePath(std::string_view path) {
  if (!IsWellFormed(path) || path.find('\\') != std::string_view::npos) return false;
  // The added slashes let one search find a bad step at the start, middle or end: "../a" becomes
  // "/../a/", and an absolute "/a" becomes "//a/". A name such as "a..b" passes.
  const std::string steps = fmt::format("/{}/", path);
  for (const char* badStep : {"//", "/./", "/../"}) {
    if (steps.find(badStep) != std::string::npos) return false;
  }
  return true;
}

std::string EscapeFileName(std::string_view name) {
  const bool namesAFolder = name == "." || name == "..";
  std::string escaped;
  for (const char c : name) {
    // The percent sign is escaped too, so that no two names end up the same: "a/b" gives "a%2Fb",
    // and "a%2Fb" gives "a%252Fb". The name ".." becomes "%2E%2E".
    if (namesAFolder || c == '/' || c == '\\' || c == '\0' || c == '%') {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string PackedAssetsFolder() {
  std::error_code error;
  // A program at "/opt/x/bin/app" gives "/opt/x/assets". If the link cannot be read, the result is
  // the relative "assets".
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

}  // namespace domovane::io
