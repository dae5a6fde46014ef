#include "platform/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace domovane::io {
namespace {

// The system would read a path only up to its first NUL, and so reach another file.
bool IsWellFormed(std::string_view path) {
  return !path.empty() && path.find('\0') == std::string_view::npos;
}

bool MakeFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 || MakeFolders(path.substr(0, slash));
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::optional<std::string> ReadAll(int file) {
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  for (size_t filled = 0; filled < bytes.size();) {
    const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
    if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
    if (count > 0) filled += static_cast<size_t>(count);
  }
  return bytes;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code error;
  return IsWellFormed(path) && std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> ReadFile(const std::string& path) {
  if (!IsWellFormed(path)) return std::nullopt;
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return std::nullopt;
  auto bytes = ReadAll(file);
  ::close(file);
  return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  if (!IsWellFormed(path) || !MakeFolderOf(path)) return false;
  std::string draft = path.substr(0, path.rfind('/') + 1) + ".draft-XXXXXX";
  const int file = ::mkostemp(draft.data(), O_CLOEXEC);  // made with mode 0600
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes);
  if (::close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  ::unlink(draft.c_str());
  return false;
}

bool MoveFile(const std::string& from, const std::string& to) {
  return IsWellFormed(from) && IsWellFormed(to) && MakeFolderOf(to) &&
         std::rename(from.c_str(), to.c_str()) == 0;
}

bool MakeFolders(const std::string& path) {
  if (!IsWellFormed(path)) return false;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return true;
  if (!MakeFolderOf(path)) return false;
  return ::mkdir(path.c_str(), S_IRWXU) == 0 || std::filesystem::is_directory(path, error);
}

void Remove(const std::string& path) {
  std::error_code error;
  if (IsWellFormed(path)) std::filesystem::remove_all(path, error);
}

bool IsInsidePath(std::string_view path) {
  if (!IsWellFormed(path) || path.find('\\') != std::string_view::npos) return false;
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
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

}  // namespace domovane::io
