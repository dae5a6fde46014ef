// Fetches each external image once, keeps web images on disk for later runs, and shares the decoded
// pictures between the loaders that show them.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "base/callback.h"
#include "base/containers.h"
#include "base/singleton.h"
#include "platform/io/http.h"
#include "platform/ui/picture.h"

namespace domovane {

using LoadImageCompleteCallback = Callback<const ui::PicturePtr&>;
using LoadImageErrorCallback = Callback<>;

// A load under way, and those who wait for it.
struct ImageLoadItem {
  struct Waiter {
    LoadImageCompleteCallback onComplete;
    LoadImageErrorCallback onError;

    bool operator==(const Waiter&) const = default;
  };

  std::deque<Waiter> waiters;
};

class ImageLoadManager : public Singleton<ImageLoadManager>, public Owner {
 public:
  static constexpr int POOL_CHECK_TIME = 30;
  static constexpr std::size_t MAX_POOL_SIZE = 20;
  static constexpr std::size_t MIN_POOL_SIZE = 10;

  ImageLoadManager();

  // `url` is a web address, a file, or the name of an image that came with the app. A picture that is at
  // hand is delivered before this returns, and the item is then over.
  std::weak_ptr<ImageLoadItem> LoadImage(const std::string& url, LoadImageCompleteCallback onComplete,
                                         LoadImageErrorCallback onError);
  // The load goes on, and its picture still enters the pool.
  static void CancelLoadImage(const std::weak_ptr<ImageLoadItem>& item,
                              const LoadImageCompleteCallback& onComplete,
                              const LoadImageErrorCallback& onError);

  // Thins out an overfull pool, oldest first, sparing the pictures that something still shows.
  void FreeIdleImages();

 private:
  void Load(const std::string& url);
  void LoadFile(const std::string& url, const std::string& path);
  void LoadFromWeb(const std::string& url);
  void OnItemLoadComplete(const std::string& url, const ui::PicturePtr& picture);

  std::map<std::string, std::shared_ptr<ImageLoadItem>> _loadPool;
  QELDictionary<std::string, ui::PicturePtr> _texturePool;
  io::HttpTransfers _transfers;
};

}  // namespace domovane
