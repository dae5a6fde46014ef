#include "framework/assets/asset_manager.h"

#include "platform/ui/packages.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using Assets = Journey;

TEST_F(Assets, APackageStaysUntilItsLastHolderLetsGo) {
  Start();
  CAssetManager& assets = CAssetManager::o();
  assets.RemovePackage("Domova");
  for (int round = 0; round < 2; ++round) {
    assets.AddPackage("Domova");
    assets.AddPackage("Domova");
    assets.RemovePackage("Domova");
    EXPECT_TRUE(CAssetManager::CreateObject("Domova", "loading弹出"));
    assets.RemovePackage("Domova");
    EXPECT_FALSE(ui::Packages::o().Has("Domova"));
  }

  AllowLog("nowhere");
  assets.AddPackage("nowhere");
  EXPECT_THROW(CAssetManager::CreateObject("nowhere", "main"), ui::Error);
}

}  // namespace
}  // namespace domovane
