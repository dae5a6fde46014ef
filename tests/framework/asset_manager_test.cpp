#include "framework/assets/asset_manager.h"

#include "framework/scene/scene_module.h"
#include "platform/ui/packages.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using Assets = Journey;

// It makes its view and never shows it.
struct Holder : CSceneModule<Holder, QELSuperScene> {
  Holder() : CSceneModule("Holder", "Domova", "loading弹出") {}
  void Show() override {}
};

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

// A module that made no view took no hold, so its exit lets go of nothing: letting go of a hold it never took
// would take the package away from under the screen that does hold it, whose parts could then not be made.
TEST_F(Assets, AScreenModuleLetsGoOnlyOfWhatItsViewTook) {
  Start();
  CAssetManager& assets = CAssetManager::o();
  assets.RemovePackage("Domova");
  assets.AddPackage("Domova");  // Another holder's.
  Holder::o().Exit();
  EXPECT_TRUE(ui::Packages::o().Has("Domova"));

  Holder::o().Enter();
  Holder::o().Enter();
  Holder::o().Exit();
  Holder::o().Exit();
  EXPECT_TRUE(ui::Packages::o().Has("Domova"));
  assets.RemovePackage("Domova");
  EXPECT_FALSE(ui::Packages::o().Has("Domova"));
}

}  // namespace
}  // namespace domovane
