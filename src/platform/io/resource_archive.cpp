#include "platform/io/resource_archive.h"

#include <fmt/format.h>

#include <QResource>
#include <stdexcept>

namespace domovane::io {
namespace {

constexpr std::size_t kHeaderSize = 24;

const uchar* DataOf(const std::string& bytes) {
  return reinterpret_cast<const uchar*>(bytes.data());
}

}  // namespace

ResourceArchive::ResourceArchive(std::string bytes)
    : _bytes(std::move(bytes)), _root(fmt::format("/archives/{}", fmt::ptr(this))) {
  if (_bytes.size() < kHeaderSize ||
      !QResource::registerResource(DataOf(_bytes), QString::fromStdString(_root))) {
    throw std::runtime_error("not a resource archive");
  }
}

ResourceArchive::~ResourceArchive() {
  QResource::unregisterResource(DataOf(_bytes), QString::fromStdString(_root));
}

std::optional<std::string> ResourceArchive::Read(std::string_view name) const {
  const QResource file(QString::fromStdString(fmt::format(":{}/{}", _root, name)));
  if (!file.isValid()) return std::nullopt;
  return file.uncompressedData().toStdString();
}

}  // namespace domovane::io
