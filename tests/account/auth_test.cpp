/*
 * Changes account settings and reads them back through a new CDataAuth after a restart, so the
 * values must have come from storage.
 */
#include "account/model/auth.h"

#include "framework/config/application_config.h"
#include "tests/framework/storage_fixture.h"

namespace domovane {
namespace {

using AccountData = StorageFixture;

TEST_F(AccountData, HasDefaultsAndOutlivesARestart) {
  CDataAuth& first = CDataAuth::o();
  first.Enter();
  EXPECT_TRUE(first.IsSoundEnable());
  EXPECT_EQ(first.avatar(), "ui://common/默认头像");
  first.SetMobile("13900000000");
  first.SetMainMobile("13700000000");
  first.SetWezAddr("127.0.0.9");
  first.SaveWifiPassWord("floor-1", "密 码");
  first.saveSoundEnable(false);
  // Saving is delayed, so the restart must wait for the write.
  Pass(CToolDataStore::DELAY_TIME);

  Restart();
  CDataAuth& second = CDataAuth::o();
  second.Enter();
  EXPECT_EQ(second.mainMobile(), "13900000000");
  EXPECT_EQ(CApplicationConfig::o().WEZ_SERVER_ADDR, "127.0.0.9");
  EXPECT_EQ(second.getWifiPassWord("floor-1"), "密 码");
  // A floor that was never saved gives an empty password, not another floor's.
  EXPECT_EQ(second.getWifiPassWord("floor-2"), "");
  EXPECT_FALSE(second.IsSoundEnable());
}

}  // namespace
}  // namespace domovane
