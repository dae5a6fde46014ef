/*
 * Finds the bytes of a bundle by name, preferring a downloaded file whose signature verifies and
 * otherwise taking the packed one. The packed file is compared with the md5 in files.txt, which
 * the constructor loads once. Both kinds end in a signature of fixed length, which is cut off
 * before the resource is returned.
 */
#include "framework/assets/bundles.h"

#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/store/paths.h"
#include "platform/crypto/crypto.h"
#include "platform/io/files.h"

namespace domovane {
namespace {

// A package or the list of them; the largest packed one has a few tens of kilobytes.
constexpr std::int64_t kLargestFile = 16 << 20;

// The bundle must be longer than a signature, or the unsigned subtraction wraps round. IsSigned
// and IsIntact check the length before it is used.
std::string_view ResourceOf(std::string_view bundle) {
  return bundle.substr(0, bundle.size() - crypto::kSignatureSize);
}

// The signature covers the name too, so that one bundle cannot be passed off as another.
bool IsSigned(std::string_view name, std::string_view bundle) {
  const auto publicKey = crypto::FromBase64(CApplicationConfig::o().UPDATE_PUBLIC_KEY);
  if (!publicKey || bundle.size() <= crypto::kSignatureSize) return false;
  const std::string_view resource = ResourceOf(bundle);
  // The zero byte marks where the name ends. Without it, "ab" with "c" and "a" with "bc" would
  // give the same signed text.
  return crypto::Verify((std::string(name) + '\0').append(resource), bundle.substr(resource.size()),
                        *publicKey);
}

}  // namespace

Bundles::Bundles() {
  const auto text = io::ReadFile(CPathUtils::o().GetStreamingAssetBundlePath("files.txt"), kLargestFile);
  // If the list cannot be parsed, _packedFiles keeps its initial value.
  if (const auto list = json::Parse(text.value_or(""))) _packedFiles = json::Object(*list, "files");
}

std::optional<std::string> Bundles::Read(const std::string& name, bool* downloaded) const {
  if (downloaded) *downloaded = false;
  const std::string packedPath = CPathUtils::o().GetStreamingAssetBundlePath(name);
  const std::string currentPath = CPathUtils::o().GetResourcePath(name);
  // Equal paths mean no download stands in for this bundle, so the packed one is read without an
  // error in the log.
  if (currentPath != packedPath) {
    const auto bundle = io::ReadFile(currentPath, kLargestFile);
    if (bundle && IsSigned(name, *bundle)) {
      if (downloaded) *downloaded = true;
      return std::string(ResourceOf(*bundle));
    }
    CLog::Error("the downloaded " + name + " has no valid signature; using the packed one");
  }
  return ReadPacked(name);
}

std::optional<std::string> Bundles::ReadPacked(const std::string& name) const {
  const std::string packedPath = CPathUtils::o().GetStreamingAssetBundlePath(name);
  const auto packed = io::ReadFile(packedPath, kLargestFile);
  if (packed && IsIntact(name, *packed)) return std::string(ResourceOf(*packed));
  CLog::Error("the bundle " + packedPath + " is missing or damaged");
  return std::nullopt;
}

std::vector<std::string> Bundles::Names() const {
  std::vector<std::string> names;
  for (const auto& file : _packedFiles) {
    // The list may name other files as well; only bundles are returned.
    if (file.key().ends_with(".ab")) names.emplace_back(file.key());
  }
  return names;
}

bool Bundles::IsIntact(const std::string& name, std::string_view packed) const {
  const std::string listed = json::Text(json::Get(_packedFiles, name), "md5");
  // The md5 is of the whole file, signature included, so it is compared before anything is cut
  // off.
  return packed.size() > crypto::kSignatureSize && (listed.empty() || listed == crypto::Md5(packed));
}

}  // namespace domovane
