/*
 * Tests the page that sets a password's kind, period, count and digits together, once for a new
 * password and then for an edit. It is opened with no record for a new password and with a shared
 * record for an edit. Kind and period are chosen on pages of their own, and the choices show here
 * until the confirmation sends them in one request. Locking goes out by itself, at the tap.
 */
#include "home/model/cache/main_data.h"
#include "locks/model/smart_lock.h"
#include "platform/engine/clock.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

// The combined page has no way in: it is opened by its id, on the demo lock, with its token.
class CombinedPassword : public Journey {
 protected:
  // The order matters: the device is looked up after sign-in, SetData makes it the current lock,
  // and verifyPassword then asks for that lock's token. The wait lets the answer arrive before a
  // test sends a change.
  void SetUp() override {
    SignIn();
    CDataSmartLock::o().SetData(CDataMainData::o().GetDeviceByID("front-lock"));
    CDataSmartLock::o().verifyPassword("135790");
    Wait(1);
  }
  Json Sent(std::string_view route) { return json::Get(cloud().LastRequest(route), "password"); }
};

TEST_F(CombinedPassword, ANewPasswordTakesItsKindAndPeriodFromTheirPages) {
  Open(screen::CModuleSmartLockAddPwdView, nullptr);
  EXPECT_FALSE(Shows("btn_lock"));
  EXPECT_EQ(TextOf("text_type"), "普通");
  Tap("btn_type");
  UntilScreen(screen::CModuleSmartLockPwdTypeSelectView);
  Tap("text=次数（有使用次数限制）");
  Shot("CModuleSmartLockPwdTypeSelectView-counted");
  Tap("btn_ok");
  EXPECT_EQ(TextOf("text_type"), "次数");

  Tap("btn_timelimit");
  UntilScreen(screen::CModuleSmartLockPwdTimeLimitView);
  EXPECT_FALSE(Shows("btn_start")) << "a new password has no period";
  Tap("selBtn");
  // Read from the app's own clock and compared to the second, so no wait may come between the
  // switch and this line.
  const std::string now = Clock::o().WallTime().Format("yyyy-MM-dd HH:mm:ss");
  EXPECT_EQ(TextOf("text_start"), now);
  Shot("CModuleSmartLockPwdTimeLimitView-on");
  Tap("btn_ok");
  EXPECT_EQ(TextOf("text_timelimit"), "开启");
  // A period just switched on starts and ends at the same moment.
  EXPECT_EQ(TextOf("text_time"), now + " 至 " + now);

  Type("text_pwd", "1234");
  Type("text_pwd2", "1234");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=请输入6 — 10位开锁数字密码"));
  Type("text_pwd", "123456");
  Type("text_pwd2", "123456");
  Type("text_times", "3");
  Shot("CModuleSmartLockAddPwdView-new");
  Tap("btn_ok");
  EXPECT_NE(Top(), "CModuleSmartLockAddPwdView") << "the page closes once the lock has the password";
  const Json sent = Sent("addPassword");
  // Type "2" is the counted kind. It goes out together with a time limit, so a password can have
  // both.
  EXPECT_EQ(json::Text(sent, "type"), "2");
  EXPECT_EQ(json::Text(sent, "times"), "3");
  EXPECT_EQ(json::Text(sent, "timeLimit"), "1");
}

TEST_F(CombinedPassword, AnEditChecksATypedPasswordAndKeepsAnEmptyOne) {
  // Type "0" is shown as 普通, and the save at the end sends it as "1".
  auto record = std::make_shared<DModelSmartLockPassword>(DModelSmartLockPassword{
      .index = "1", .action = "0", .password = "246810", .type = "0", .timeLimit = "0", .name = "家人"});
  Open(screen::CModuleSmartLockAddPwdView, record);
  EXPECT_TRUE(Shows("btn_lock"));
  EXPECT_EQ(TextOf("text_type"), "普通");
  Type("text_pwd", "12ab");
  Type("text_pwd2", "12ab");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=请输入6 — 10位开锁数字密码")) << "an edit keeps to the rule too";
  EXPECT_TRUE(cloud().Requests("changePassword").empty());

  Type("text_pwd", "");
  Type("text_pwd2", "135790");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=两次输入的密码不一样")) << "a confirmation without a password is no change";
  EXPECT_TRUE(cloud().Requests("changePassword").empty());

  Tap("btn_lock");
  EXPECT_TRUE(Shows("text=锁定成功！"));
  Type("text_pwd2", "");
  Tap("btn_ok");
  // With both password fields left empty the record's own digits are sent again, and the period
  // and count that it lacks go as null.
  EXPECT_EQ(Sent("changePassword"),
            R"({"index": "1", "type": "1", "startime": null, "endtime": null, "times": null, "timeLimit": "0",
                "password": "246810"})"_json);
}

// A lock and a save tapped again after the busy indicator has given up on a slow lock cloud go once; a
// refused save can be tapped again.
TEST_F(CombinedPassword, ASecondTapWhileTheLockIsSlowSendsNothingMore) {
  auto record = std::make_shared<DModelSmartLockPassword>(DModelSmartLockPassword{
      .index = "1", .action = "0", .password = "246810", .type = "1", .timeLimit = "0", .name = "家人"});
  Open(screen::CModuleSmartLockAddPwdView, record);
  TapAgainWhileSlow("lockPassword", "btn_lock");
  EXPECT_TRUE(WaitFor([] { return Shows("text=锁定成功！"); }, 10));
  EXPECT_EQ(cloud().Requests("lockPassword").size(), 1U);
  // The page writes the new state into the record that the test shares with it.
  EXPECT_EQ(record->action, "1");

  // Only the confirmation is typed, with the record's own digits, and that is enough for the save
  // to go out.
  Type("text_pwd2", "246810");
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "changePassword", .once = true});
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  EXPECT_EQ(Top(), "CModuleSmartLockAddPwdView");
  TapAgainWhileSlow("changePassword", "btn_ok");
  EXPECT_TRUE(WaitFor([] { return Top() != "CModuleSmartLockAddPwdView"; }, 10));
  // One refused and one slow request; the second tap on the slow one adds none.
  EXPECT_EQ(cloud().Requests("changePassword").size(), 2U);
}

}  // namespace
}  // namespace domovane
