#include "framework/images/image_load_manager.h"

#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "framework/store/paths.h"
#include "platform/engine/timers.h"
#include "platform/io/files.h"

namespace domovane {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackageAssets = "!/assets/";  // As in "jar:file:///app.apk!/assets/img/a.png".

// As large as the HTTP client takes a download.
constexpr std::int64_t kLargestPicture = 16 << 20;

ui::PicturePtr ReadPicture(const std::string& path) {
  const auto bytes = io::ReadFile(path, kLargestPicture);
  return bytes ? ui::Picture::Decode(*bytes) : nullptr;
}

ui::PicturePtr ReadResource(const std::string& name) {
  return io::IsInsidePath(name) ? ReadPicture(CPathUtils::o().GetResourcePath(name)) : nullptr;
}

}  // namespace

ImageLoadManager::ImageLoadManager() {
  Timers::o().Add(POOL_CHECK_TIME, 0, Bind(&ImageLoadManager::FreeIdleImages));
}

std::weak_ptr<ImageLoadItem> ImageLoadManager::LoadImage(const std::string& url,
                                                         LoadImageCompleteCallback onComplete,
                                                         LoadImageErrorCallback onError) {
  if (url.empty()) return {};
  if (const ui::PicturePtr pooled = _texturePool.Get(url)) {
    onComplete(pooled);
    return {};
  }
  const auto [loading, isNew] = _loadPool.try_emplace(url, std::make_shared<ImageLoadItem>());
  loading->second->waiters.push_back({std::move(onComplete), std::move(onError)});
  const std::weak_ptr<ImageLoadItem> item = loading->second;
  if (isNew) Load(url);
  return item;
}

void ImageLoadManager::CancelLoadImage(const std::weak_ptr<ImageLoadItem>& item,
                                       const LoadImageCompleteCallback& onComplete,
                                       const LoadImageErrorCallback& onError) {
  if (const auto loading = item.lock())
    std::erase(loading->waiters, ImageLoadItem::Waiter{onComplete, onError});
}

void ImageLoadManager::FreeIdleImages() {
  if (_texturePool.size() <= MAX_POOL_SIZE) return;
  std::vector<std::string> idle;
  for (const auto& [url, picture] : _texturePool) {
    if (picture.use_count() == 1 && _texturePool.size() - idle.size() > MIN_POOL_SIZE) idle.push_back(url);
  }
  for (const std::string& url : idle) _texturePool.erase(url);
}

void ImageLoadManager::Load(const std::string& url) {
  const std::string address = text::ToLower(url);
  const std::size_t assets = address.find(kPackageAssets);
  if (address.starts_with("http")) {
    FrameQueue::o().Post(Bind(&ImageLoadManager::LoadFromWeb, url));
  } else if (address.starts_with(kFileScheme) || address.starts_with('/')) {
    const std::string path = url.substr(address.starts_with('/') ? 0 : kFileScheme.size());
    FrameQueue::o().Post(Bind(&ImageLoadManager::LoadFile, url, path));
  } else if (text::Contains(address, "jar:file:") && assets != address.npos) {
    OnItemLoadComplete(url, ReadResource(url.substr(assets + kPackageAssets.size())));
  } else {
    OnItemLoadComplete(url, ReadResource("img/" + url));
  }
}

void ImageLoadManager::LoadFile(const std::string& url, const std::string& path) {
  OnItemLoadComplete(url, ReadPicture(path));
}

void ImageLoadManager::LoadFromWeb(const std::string& url) {
  const std::string cacheFile = CPathUtils::o().GetCacheImgPath(url);
  if (const ui::PicturePtr cached = ReadPicture(cacheFile)) return OnItemLoadComplete(url, cached);
  io::Remove(cacheFile);  // If there is one, it is damaged.

  _transfers.Start(io::HttpRequest::Get(url), Bind([this, url, cacheFile](const io::HttpResponse& response) {
                     const ui::PicturePtr picture =
                         response.ok() ? ui::Picture::Decode(response.body) : nullptr;
                     if (picture) io::WriteFile(cacheFile, response.body);
                     OnItemLoadComplete(url, picture);
                   }));
}

void ImageLoadManager::OnItemLoadComplete(const std::string& url, const ui::PicturePtr& picture) {
  const std::shared_ptr<ImageLoadItem> item = _loadPool.extract(url).mapped();
  if (picture) _texturePool.insert_or_assign(url, picture);
  // One at a time, since a waiter may cancel those behind it.
  while (!item->waiters.empty()) {
    const ImageLoadItem::Waiter waiter = std::move(item->waiters.front());
    item->waiters.pop_front();
    Guarded([&] { picture ? waiter.onComplete(picture) : waiter.onError(); });
  }
}

}  // namespace domovane
