/*
 * Checks the way of a picture from its address to a loader: from the pool in memory, from the
 * cache file on disk, or by download. A simulated server draws pictures whose width is the number
 * in the address, so the width on show tells which address was served, and the server's list of
 * requests tells how often it was asked.
 */
#include "framework/assets/asset_manager.h"
#include "framework/images/image_load_manager.h"
#include "framework/images/loaders.h"
#include "framework/store/paths.h"
#include "platform/io/files.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class Images : public Journey {
 protected:
  // "pictures/N" is a picture N pixels wide.
  Images() {
    cloud().OnHttp("pictures/", [](sim::HttpCall& call) {
      const int width = std::atoi(call.path.substr(call.path.find('/') + 1).c_str());
      // "pictures/12" gives a picture 12 wide. Zero, or text that is no number, gives a reply that
      // cannot be decoded.
      call.Send(width > 0 ? Png(width) : "no picture");
    });
    Start();
  }

  static std::string Png(int width) {
    return ui::Picture::FromGrey(width, 1, std::vector<std::uint8_t>(width, 128))->EncodePng();
  }

  std::string Url(int width) { return cloud().HttpUrl("pictures/" + std::to_string(width)); }
  std::size_t Downloads(int width) { return cloud().Requests("pictures/" + std::to_string(width)).size(); }

  static std::shared_ptr<QELAutoCutLoader> Show(const std::string& url) {
    auto holder = CAssetManager::CreateObject<QELAutoCutLoader>("common", "自动裁切图片Loader");
    holder->SetUrl(url);
    return holder;
  }

  int WidthShownBy(const std::shared_ptr<QELAutoCutLoader>& holder) {
    // Gives 0 if no picture arrives in time, which matches no real width and so fails the
    // comparison.
    return WaitFor([&] { return holder->Loader().picture() != nullptr; })
               ? holder->Loader().picture()->width()
               : 0;
  }
};

TEST_F(Images, AnAddressIsFetchedOnceAndThenComesFromThePoolOrTheDisk) {
  {
    const auto first = Show(Url(3));
    const auto second = Show(Url(3));
    EXPECT_EQ(WidthShownBy(first), 3);
    EXPECT_EQ(second->Loader().picture(), first->Loader().picture());
    // The third loader has the picture at once, without a wait, because the pool holds it.
    EXPECT_EQ(Show(Url(3))->Loader().picture(), first->Loader().picture());
  }
  Restart();
  EXPECT_EQ(WidthShownBy(Show(Url(3))), 3);
  // Still one request after the restart, so the second run read the cache file.
  EXPECT_EQ(Downloads(3), 1u);
}

TEST_F(Images, ADamagedCacheFileIsFetchedAgain) {
  const std::string cacheFile = CPathUtils::o().GetCacheImgPath(Url(4));
  // Put there before the first request, so the loader finds a file that is no picture and has to
  // replace it.
  io::WriteFile(cacheFile, "cut");
  EXPECT_EQ(WidthShownBy(Show(Url(4))), 4);
  EXPECT_EQ(io::ReadFile(cacheFile), Png(4));
}

TEST_F(Images, ALoaderThatMovedOnDoesNotGetItsOldPicture) {
  cloud().faults().Add({.kind = sim::Fault::Kind::Delay, .route = "pictures/5", .seconds = 1});
  const auto holder = Show(Url(5));
  holder->SetUrl(Url(6));
  // Waits until the late picture has been stored; checking earlier would prove nothing about its
  // arrival.
  ASSERT_TRUE(WaitFor([&] { return io::FileExists(CPathUtils::o().GetCacheImgPath(Url(5))); }));
  EXPECT_EQ(WidthShownBy(holder), 6);
  EXPECT_TRUE(Show(Url(5))->Loader().picture()) << "the old picture still entered the pool";
}

TEST_F(Images, WhatIsNoPictureFailsAndIsNotKept) {
  const auto holder = Show("");
  holder->SetSize(300, 120);
  int failures = 0;
  holder->Loader().AddEventListener(QELLoader::LOAD_FAILED, Bind([&] { ++failures; }));
  // A reply that is no picture, a directory, a plain relative path, and the first address again.
  // The repeat must cause a second download, as a failure is not remembered.
  for (const std::string& url : {Url(0), "file://" + dataDir(), std::string("../files.txt"), Url(0)}) {
    const int before = failures;
    holder->SetUrl(url);
    EXPECT_TRUE(WaitFor([&] { return failures == before + 1; })) << url;
  }
  EXPECT_EQ(Downloads(0), 2u);
  EXPECT_FALSE(io::FileExists(CPathUtils::o().GetCacheImgPath(Url(0))));

  QELLoader& loader = holder->Loader();
  loader.RemoveEventListeners(QELLoader::LOAD_FAILED);
  loader.SetFill(ui::Fill::MatchWidth);
  loader.LoadImgWithyTexture2D(nullptr);
  EXPECT_EQ(loader.height(), 200);
}

TEST_F(Images, TheSweepFreesIdlePicturesDownToTenAndSparesThoseInUse) {
  std::vector<ui::PicturePtr> inUse;
  // Weak pointers count the pictures still alive without keeping them alive.
  std::vector<std::weak_ptr<const ui::Picture>> all;
  for (int width = 1; width <= 25; ++width) {
    const std::string path = dataDir() + "/" + std::to_string(width);
    io::WriteFile(path, Png(width));
    ImageLoadManager::o().LoadImage("file://" + path, Bind([&](const ui::PicturePtr& picture) {
                                      inUse.push_back(picture);
                                      all.push_back(picture);
                                    }),
                                    {});
  }
  const auto pooled = [&] {
    return std::ranges::count_if(all, [](const auto& one) { return !one.expired(); });
  };
  Frame();
  ImageLoadManager::o().FreeIdleImages();
  // Five pictures stay in use and twenty become idle. All 25 are still alive below, because
  // letting go of a picture does not free it before a sweep.
  inUse.resize(5);
  EXPECT_EQ(pooled(), 25);

  Wait(ImageLoadManager::POOL_CHECK_TIME + 1);
  // Five in use, four idle ones and the logo make ten.
  EXPECT_EQ(pooled(), 9) << "the login screen's logo is the tenth";
}

}  // namespace
}  // namespace domovane
