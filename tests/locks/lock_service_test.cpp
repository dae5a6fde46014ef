/*
 * Tests the lock's data classes below the pages: how tokens and password rows are read, and how
 * the shared CDataSmartLock talks to the simulated cloud. A test selects a lock with SetData,
 * earns a token with verifyPassword and then sends changes. Answers come back as broadcast events,
 * which the tests count, and the list is read only after getPasswordList has been answered. The
 * token belongs to one lock and one user and runs out, so each of these is tested as a way to lose
 * it.
 */
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/data_control.h"
#include "locks/model/smart_lock.h"
#include "locks/model/smart_lock_view.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using Password = DModelSmartLockPassword;

// The second part between underscores is the expiry in milliseconds, and it must lie after now:
// 1700000000001 is usable at 1700000000000, but 1700000000000 itself is not. More than three parts
// will do, two will not. The expiry must be a number to its end, so "17000000000019x" fails
// although it starts with digits.
TEST(LockToken, IsUsableOnlyWithThreePartsAndAnExpiryStillAhead) {
  constexpr std::int64_t kNow = 1'700'000'000'000;
  const struct {
    const char* token;
    bool usable;
  } cases[] = {
      {"x_1700000000001_y", true},
      {"a_1700000000001_b_c", true},
      {"x_1700000000000_y", false},
      {"x_1_y", false},
      {"x_1700000000001", false},
      {"x_soon_y", false},
      {"x__y", false},
      {"", false},
      {"x_17000000000019x_y", false},
  };
  for (const auto& [token, usable] : cases)
    EXPECT_EQ(CDataSmartLock::TokenUsable(token, kNow), usable) << token;
}

TEST(LockPassword, IsLabelledByKindAndParsedFromAnyRow) {
  // Type "2" is labelled as counted. Type "1" is timed only when timeLimit is "1", and plain
  // otherwise. A password without a name is called 密码 and its index.
  EXPECT_EQ((Password{.index = "3", .type = "2"}.getName()), "【次数】密码3");
  EXPECT_EQ((Password{.index = "1", .type = "1", .timeLimit = "1", .name = "阿姨"}.getName()),
            "【时间】阿姨");
  EXPECT_EQ((Password{.index = "1", .type = "1", .name = "家人"}.getName()), "【普通】家人");
  // Fourteen digits are split into date and time; a shorter text comes back as it is.
  EXPECT_EQ(CDataSmartLock::DateToString("20240105083000"), "2024-01-05 08:30:00");
  EXPECT_EQ(CDataSmartLock::DateToString("2024"), "2024");

  // A row is read leniently: the number 4 becomes the text "4", and a name that is an object
  // becomes empty. Only a missing index, or a row that is no object, yields nothing.
  const auto row =
      Password::FromJson(*json::Parse(R"({"index": 4, "type": "1", "name": {"x": 1}, "times": null})"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->index, "4");
  EXPECT_EQ(row->name, "");
  EXPECT_FALSE(row->IsTimed());
  EXPECT_FALSE(Password::FromJson(*json::Parse(R"({"type": "1"})")));
  EXPECT_FALSE(Password::FromJson(*json::Parse(R"("1")")));
}

class LockService : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    lock().SetData(CDataMainData::o().GetDeviceByID("front-lock"));
  }
  static CDataSmartLock& lock() { return CDataSmartLock::o(); }
  void Verify(const std::string& password) {
    lock().verifyPassword(password);
    Wait(1);
  }
  std::string Sent(std::string_view route) { return json::Write(cloud().LastRequest(route)); }
};

TEST_F(LockService, TheAdministratorPasswordEarnsATokenForThisLockAlone) {
  // Count gives a reference to a running counter. It is taken before the event and kept as a
  // reference, since a copy would stay at its first value.
  const int& refused = Count(CEventConsts::KDataSmartLockLoginError);
  const int& accepted = Count(CEventConsts::KDataSmartLockLogin);
  Verify("111111");
  EXPECT_EQ(refused, 1);
  EXPECT_FALSE(lock().verifyToken());

  Verify("135790");
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(lock().verifyToken());
  lock().getPasswordList();
  Wait(1);
  ASSERT_EQ(lock().listData().size(), 3U);
  // The third row has no name, so its label is made from its index.
  EXPECT_EQ(lock().listData()[2].getName(), "【时间】密码3");

  Wait(6 * 60);  // The cloud's token lasts five minutes.
  EXPECT_FALSE(lock().verifyToken());
  Verify("135790");
  EXPECT_TRUE(lock().verifyToken());

  // Another lock, or another user, starts with neither the token nor the passwords.
  lock().SetData(CDataMainData::o().GetDeviceByID("reception-switch"));
  EXPECT_FALSE(lock().verifyToken());
  EXPECT_TRUE(lock().listData().empty());
  lock().SetData(CDataMainData::o().GetDeviceByID("front-lock"));
  // Signed in again so that there is a token for the logout below to clear.
  Verify("135790");
  Broadcast(CDataConsts::KDataUserLoginOut);
  EXPECT_FALSE(lock().verifyToken());
  EXPECT_FALSE(lock().data());
}

TEST_F(LockService, ChangesCarryTheTokenAndOnlyTheFieldsThatTheyHave) {
  AllowLog("CModuleSmartLockPwdView");
  const int& deleted = Count(CEventConsts::KDataSmartLockDelPwdSuc);
  const int& added = Count(CEventConsts::KDataSmartLockAddPwdSuc);
  const int& changed = Count(CEventConsts::KDataSmartLockChangePwdSuc);
  const int& cycled = Count(CEventConsts::KDataSmartLockAutoPwd);
  lock().delPassword({.index = "1"});  // No token yet: the cloud refuses, and the password is asked for.
  Wait(1);
  EXPECT_EQ(deleted, 0);

  Verify("135790");
  lock().addPassword({.password = "12345678", .type = "1", .name = "朋友"});
  Wait(1);
  EXPECT_EQ(added, 1);
  // An added password leaves out the fields that were not set, here the period and the count.
  EXPECT_EQ(json::Write(json::Get(cloud().LastRequest("addPassword"), "password")),
            R"({"password":"12345678","type":"1","name":"朋友"})");

  // A change that carries a type sends the period and the count as well, null where they are not
  // set, while an unset name or password is still left out.
  lock().changePassword({.index = "4", .type = "1", .startime = "20260101080000", .timeLimit = "1"});
  Wait(1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(
      json::Write(json::Get(cloud().LastRequest("changePassword"), "password")),
      R"({"index":"4","type":"1","startime":"20260101080000","endtime":null,"times":null,"timeLimit":"1"})");

  // Slot 4 is the password added above, after the three that the lock had. With slot 2 deleted,
  // the rows are 1, 3 and 4, so the new one is at position 2.
  lock().lockPassword("4", "1");
  lock().delPassword({.index = "2"});
  Wait(1);
  lock().getPasswordList();
  Wait(1);
  ASSERT_EQ(lock().listData().size(), 3U);
  const Password& row = lock().listData()[2];
  // The label says timed, because the change above gave this password a time limit.
  EXPECT_EQ(row.getName(), "【时间】朋友");
  EXPECT_TRUE(row.IsLocked());
  EXPECT_EQ(row.password, "12345678");

  lock().cyclePassword();
  Wait(1);
  EXPECT_EQ(cycled, 1);
}

TEST_F(LockService, AGuardedLockOpensOnlyWithATokenAndLocksItselfAgain) {
  AllowLog("CModuleSmartLockPwdView");
  const int& opened = Count(CDataConsts::KDataSmartLockOpen);
  CDataControl::o().SetEnterType(PanelMode::Control);
  // Sets the status on the cached device first and then sends that device, as an opening does. The
  // device is looked up at each call.
  const auto Open = [&] {
    DevicePtr door = CDataMainData::o().GetDeviceByID("front-lock");
    door->SetPropertyInt("status", 1);
    CDataSmartLockView::o().SetControlData(door, StateSend::ToServer);
    Wait(1);
  };
  Open();
  // Without a token the request still goes out, with null in its place, and no opening is
  // reported.
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(
      json::Write(json::Array(cloud().LastRequest("remoteControll"), "props")),
      R"([{"name":"status","method":"set","value":1},{"name":"needPassword","method":"set","value":true},)"
      R"({"name":"token","method":"set","value":null}])");

  Verify("135790");
  Open();
  EXPECT_EQ(opened, 1);
  // The token is the third entry, after status and needPassword.
  EXPECT_EQ(json::Text(json::Array(cloud().LastRequest("remoteControll"), "props").at(2), "value"),
            lock().getLockToken());
  // Past the five seconds after which the lock shuts, the cached device must have followed.
  Wait(6);
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("front-lock")->GetPropertyInt("status"), 0);
}

}  // namespace
}  // namespace domovane
