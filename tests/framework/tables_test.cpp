/*
 * Loads the packed tables and looks up places in them, then feeds the loader damaged copies of the
 * same bundle. The tables are reached through singletons, which are empty until LoadAll has run,
 * so each damaged copy is tried after a restart.
 */
#include "framework/assets/tables.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/framework/storage_fixture.h"

namespace domovane {
namespace {

using Tables = StorageFixture;

template <class Area>
const Area& Named(const std::vector<Area>& areas, std::string_view name) {
  // For an unknown name the index equals the size and at() throws, so the test fails cleanly
  // rather than reading past the end.
  return areas.at(std::ranges::find(areas, name, &Area::name) - areas.begin());
}

TEST_F(Tables, ThePackedBundleHoldsEveryTableAndAllOfChina) {
  EXPECT_TRUE(ServerDataCenter::o().Provinces().empty());
  TableManager::o().LoadAll();
  // LoadJson works only while the bundle is open, and LoadAll has closed it by the time it
  // returns.
  EXPECT_THROW(TableCenter::o().LoadJson(), std::logic_error) << "the bundle is closed again";

  const auto& provinces = ServerDataCenter::o().Provinces();
  EXPECT_EQ(provinces.size(), 34u);
  const CountyConfig& county = Named(Named(Named(provinces, "浙江省").cities, "嘉兴市").couties, "南湖区");
  EXPECT_EQ(county.id, "330402");
  EXPECT_EQ(county.en, "nanhuqu");
  EXPECT_EQ(Named(provinces, "重庆市").en, "chongqingshi");
}

TEST_F(Tables, ADamagedBundleIsAnErrorAndNeverReachesTheResourceReader) {
  // Both files are read before the loop, which points the assets path at the temporary folder.
  const std::string packed = io::ReadFile(CPathUtils::o().GetUpdateResourcePath("json.ab")).value();
  const std::string list = io::ReadFile(CPathUtils::o().GetStreamingAssetBundlePath("files.txt")).value();
  std::string scrambled = packed;
  // Twelve bytes give way to twelve others, so this copy keeps the bundle's size and cannot be
  // told by its length.
  scrambled.replace(8, 12, 12, '\x7f');  // The offsets in the header.

  for (const std::string& damaged : {std::string(), packed.substr(0, packed.size() / 2), scrambled}) {
    Restart();
    CPathUtils::o().SetAssetsPath(folder());
    // The list is still that of the sound bundle, so the damaged one beside it no longer agrees
    // with it.
    io::WriteFile(folder() + "/files.txt", list);
    io::WriteFile(folder() + "/update/json.ab", damaged);
    EXPECT_THROW(TableManager::o().LoadAll(), std::runtime_error);
  }
}

}  // namespace
}  // namespace domovane
