/*
 * Tests the pages that list, add, change, lock and delete a lock's passwords, entered through the
 * settings page and the administrator password. The list page is the hub: adding and editing open
 * from it, and what the lock cloud accepts shows there afterwards. The pages must show what the
 * lock holds and not what was asked for, so many tests refuse an answer, delay it or leave the
 * page before it comes. One plain test checks, without a page, how a password's state follows from
 * its fields and a given time.
 */
#include "framework/consts/event_consts.h"
#include "framework/tools/time_convert.h"
#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "locks/model/smart_lock.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class LockPasswords : public Journey {
 protected:
  // Through the lock's information page and its administrator password, as a user goes.
  void OpenList() {
    SignIn();
    OpenDeviceSettings("front-lock");
    ScrollUntil("list", "btn_setpwd");
    Tap("btn_setpwd");
    Type("text", "135790");
    Tap("btn_ok");
    UntilScreen(screen::CModuleSmartLockPwdManagerView);
  }
  // Changes and additions wrap their fields in a "password" object, and this unwraps it. Deleting
  // and locking send theirs directly, so those tests read the request itself.
  Json Sent(std::string_view route) { return json::Get(cloud().LastRequest(route), "password"); }
  // Types the fields in the order given. A text typed earlier is replaced, which lets one page be
  // filled in again and again.
  void Fill(std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [field, typed] : fields) Type(field, typed);
  }
  // Picks the time that the wheels show, whatever it is.
  void ConfirmWheels(const char* row) {
    Tap(row);
    UntilScreen(screen::CModuleSmartLockSelectTimeView);
    Tap("btn_ok");
  }
};

TEST_F(LockPasswords, TheListShowsEachKindAndStateAndDeletesWithOneTap) {
  OpenList();
  EXPECT_EQ(cloud().Requests("passwordList").size(), 1U);
  EXPECT_TRUE(Shows("text=【普通】家人"));
  EXPECT_TRUE(Shows("text=【次数】保洁"));
  EXPECT_TRUE(Shows("text=【时间】密码3"));
  EXPECT_TRUE(Shows("text=已锁定"));
  EXPECT_TRUE(Shows("text=添加密码"));

  // Opened again at once, the token still holds.
  Tap("back_btn");
  Tap("btn_setpwd");
  UntilScreen(screen::CModuleSmartLockPwdManagerView);
  // Rows count from 0 while the lock's slots count from 1, so row 1 is slot "2".
  Tap("list/1/btn_delete");
  EXPECT_EQ(json::Text(cloud().LastRequest("delPassword"), "index"), "2");
  // Three loads: the first opening, the second opening, and the reload after the delete.
  EXPECT_EQ(cloud().Requests("passwordList").size(), 3U) << "the list reloads after the delete";
  EXPECT_FALSE(Shows("text=【次数】保洁"));
}

TEST_F(LockPasswords, AnExpiredTokenAsksAgainAndBadRowsAreLeftOut) {
  OpenList();
  Wait(6 * 60);  // The token lasts five minutes.
  // The cloud refuses the delete because of the old token, and the page answers by asking for the
  // password.
  Tap("list/0/btn_delete");
  UntilScreen(screen::CModuleSmartLockPwdView);
  EXPECT_FALSE(Shows("text=管理员验证已过期")) << "a refused token shows no tip";
  Type("text", "135790");
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockPwdManagerView);
  // The delete that was refused is not sent again after the sign-in, so the row is still there.
  EXPECT_TRUE(Shows("text=【普通】家人")) << "the list stays as it was";

  // Takes effect at the next load of the list, which the delete below sets off. Of the five rows,
  // the one without an index and the bare string are dropped, so rows 0, 1 and 2 are slots 7, 8
  // and 9.
  cloud().Override("passwordList", R"({"code": 200, "data": [
      {"index": 7, "type": "9", "name": null, "action": "0"},
      {"type": "1", "name": "无编号"},
      "row",
      {"index": "8", "type": "1", "timeLimit": "1", "startime": "soon", "endtime": {}, "action": "0"},
      {"index": "9", "type": "1", "timeLimit": "0", "action": "0", "name": "长期"}]})"_json);
  Tap("list/1/btn_delete");
  // An unknown type is labelled as counted, and a null name falls back to the slot's number.
  EXPECT_TRUE(Shows("text=【次数】密码7"));
  EXPECT_FALSE(Shows("text=【普通】无编号")) << "a row without its slot can be neither changed nor deleted";
  EXPECT_TRUE(Shows("text=【时间】密码8"));
  EXPECT_EQ(TextOf("list/0/state"), "已过期") << "a time limit that is neither \"0\" nor \"1\" holds never";
  EXPECT_EQ(TextOf("list/1/state"), "已过期") << "a period that does not read is never in force";
  // A time limit of "0" means no period at all, so the missing start and end do no harm.
  EXPECT_EQ(TextOf("list/2/state"), "使用中");
}

TEST(LockPasswordState, APeriodHoldsOnlyForATimedPasswordAndBothEndsCount) {
  using Password = DModelSmartLockPassword;
  using State = Password::State;
  // The time is passed in, so the cases do not depend on a clock.
  const std::string now = "20260301120000";
  const struct {
    Password password;
    State state;
  } cases[] = {
      {{.action = "0", .type = "1", .timeLimit = "0"}, State::InUse},
      {{.action = "0", .type = "2", .timeLimit = "0"}, State::InUse},
      {{.action = "0", .type = "1"}, State::Expired},  // A time limit that is neither "0" nor "1".
      {{.action = "0", .type = "2", .timeLimit = "2"}, State::Expired},
      {{.action = "0", .type = "1", .startime = now, .endtime = now, .timeLimit = "1"}, State::InUse},
      {{.action = "0",
        .type = "1",
        .startime = "20260301120001",
        .endtime = "20270101000000",
        .timeLimit = "1"},
       State::Expired},
      {{.action = "0",
        .type = "1",
        .startime = "20250101000000",
        .endtime = "20260301115959",
        .timeLimit = "1"},
       State::Expired},
      {{.action = "0", .type = "1", .startime = "2025", .endtime = "20270101000000", .timeLimit = "1"},
       State::Expired},
      {{.action = "1", .type = "1"}, State::Locked},
      {{.action = "", .type = "1"}, State::Expired},
  };
  for (const auto& [password, state] : cases)
    EXPECT_EQ(password.StateAt(now), state) << password.startime << " " << password.action;
}

TEST_F(LockPasswords, ANewPasswordIsCheckedAndSentWithWhatItsKindNeeds) {
  OpenList();
  Tap("text=添加密码");
  Shot("AddSmartLockPwdDialog");
  Tap("btn_count");
  UntilScreen(screen::CModuleSmartLockAddPwdViewV2);
  // Each row breaks a single rule and keeps the others, so its tip can come from that rule alone.
  // The passwords of 5 and 11 digits lie just outside the range of 6 to 10.
  const struct {
    const char* name;
    const char* password;
    const char* confirmation;
    const char* times;
    const char* tip;
  } refusals[] = {
      {"", "123456", "123456", "3", "名字不能为空"},
      {"一二三四五六七", "123456", "123456", "3", "名字太长"},
      {"阿姨", "12345", "12345", "3", "请输入6 — 10位开锁数字密码"},
      {"阿姨", "12345678901", "12345678901", "3", "请输入6 — 10位开锁数字密码"},
      {"阿姨", "1234567", "1234568", "3", "两次输入的密码不一样"},
      {"阿姨", "1234567", "1234567", "", "次数应该是数字"},
  };
  // All four fields are typed anew for each row, so that nothing wrong is left over from the row
  // before.
  for (const auto& [name, password, confirmation, times, tip] : refusals) {
    Fill({{"text_name", name}, {"text_pwd", password}, {"text_pwd2", confirmation}, {"text_times", times}});
    Tap("btn_ok");
    EXPECT_TRUE(Shows(std::string("text=") + tip)) << tip;
  }
  EXPECT_TRUE(cloud().Requests("addPassword").empty());
  // The limits from their good side: six characters are allowed in a name where seven were
  // refused, although each takes three bytes in UTF-8. Ten digits are the longest password, and a
  // count of 0 is still a number.
  Fill({{"text_name", "六个字的名字"},
        {"text_pwd", "0012345678"},
        {"text_pwd2", "0012345678"},
        {"text_times", "0"}});
  Shot("CModuleSmartLockAddPwdViewV2-counted");
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockPwdManagerView);
  // The password travels as text, so its leading zeros survive. A counted password sends its count
  // and no time limit.
  EXPECT_EQ(Sent("addPassword"),
            R"({"password": "0012345678", "type": "2", "name": "六个字的名字", "times": "0"})"_json);
  EXPECT_TRUE(Shows("text=【次数】六个字的名字"));
}

TEST_F(LockPasswords, ATimedPasswordKeepsOnlyTheTimesThatTheWheelsConfirmed) {
  OpenList();
  Tap("text=添加密码");
  Tap("btn_time");
  UntilScreen(screen::CModuleSmartLockAddPwdViewV2);
  Fill({{"text_name", "访客"}, {"text_pwd", "654321"}, {"text_pwd2", "654321"}});
  Tap("btn_start");
  UntilScreen(screen::CModuleSmartLockSelectTimeView);
  Tap("back_btn");
  // The start was not confirmed, so the save must stop here, with name and digits already in
  // order.
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=请选择开始时间")) << "a wheel left by back keeps nothing";

  ConfirmWheels("btn_start");
  Tap("btn_end");
  UntilScreen(screen::CModuleSmartLockSelectTimeView);
  EXPECT_EQ(TextOf("text_date"), "结束日期");
  Shot("CModuleSmartLockSelectTimeView-end");
  Drag("year", 0, -160);  // Two years on, where the days begin on the first again, in the same row.
  // The first tap confirms the wheels and returns to the form; the second saves the form.
  Tap("btn_ok");
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockPwdManagerView);

  const Json sent = Sent("addPassword");
  const DateTime now = TimeConvert::Now();
  EXPECT_EQ(json::Text(sent, "timeLimit"), "1");
  // The wheels go no finer than a minute, so the seconds are sent as 00.
  EXPECT_EQ(json::Text(sent, "startime"), now.Format("yyyyMMddHHmm") + "00");
  // The drag moves the year by two and leaves the day on the first. On 15 March 2026 at 12:30 the
  // end would be 20280301123000.
  EXPECT_EQ(json::Text(sent, "endtime"),
            std::to_string(now.year() + 2) + now.Format("MM") + "01" + now.Format("HHmm") + "00");
  EXPECT_TRUE(Shows("text=【时间】访客"));
}

TEST_F(LockPasswords, APasswordChangesOneThingAtATimeAndShowsOnlyWhatTheLockTook) {
  OpenList();
  Tap("text=【次数】保洁");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  EXPECT_EQ(TextOf("text_times"), "5次");

  Tap("btn_name");
  // The field opens with the present name, so the user edits it and does not start from nothing.
  EXPECT_EQ(TextOf("text_name"), "保洁");
  Type("text_name", "一二三四五六七");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=名字太长"));
  Type("text_name", "钟点工");
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  // Only the slot and the field that was changed are sent. The times, the period and the digits
  // are not repeated, so a new name cannot overwrite them.
  EXPECT_EQ(Sent("changePassword"), R"({"index": "2", "name": "钟点工"})"_json);
  EXPECT_EQ(TextOf("topbar_title"), "【次数】钟点工");

  Tap("btn_times");
  Type("text_times", "12");
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  EXPECT_EQ(TextOf("text_times"), "12次");

  Tap("btn_password");
  Fill({{"text_pwd", "7654321"}, {"text_pwd2", "7654321"}});
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  EXPECT_EQ(Sent("changePassword"), R"({"index": "2", "password": "7654321"})"_json);

  Tap("btn_lock");
  EXPECT_TRUE(Shows("text=锁定成功！"));
  EXPECT_EQ(json::Text(cloud().LastRequest("lockPassword"), "action"), "1");
  // The same button undoes the lock: it sends "1" while the password is in use and "0" while it is
  // locked.
  Tap("btn_lock");
  EXPECT_TRUE(Shows("text=解锁成功！"));
  EXPECT_EQ(json::Text(cloud().LastRequest("lockPassword"), "action"), "0");
  Shot("CModuleSmartLockEditPwdView-counted");

  cloud().Override("lockPassword", R"({"code": 500, "codetxt": "门锁离线"})"_json);
  Tap("btn_lock");
  EXPECT_TRUE(Shows("text=门锁离线"));
  // Both taps ask for "1". Had the page taken over the state before the refusal came, this second
  // tap would send "0".
  Tap("btn_lock");
  EXPECT_EQ(json::Text(cloud().LastRequest("lockPassword"), "action"), "1")
      << "a refused lock leaves the password in use";
}

// A slow lock cloud outlasts the busy indicator: a second tap meanwhile sends nothing, so that the lock gets
// one password and the page shows the state that the lock holds.
TEST_F(LockPasswords, ASecondTapWhileTheLockIsSlowSendsNothingMore) {
  OpenList();
  Tap("text=添加密码");
  Tap("btn_normal");
  UntilScreen(screen::CModuleSmartLockAddPwdViewV2);
  Fill({{"text_name", "邻居"}, {"text_pwd", "8642097"}, {"text_pwd2", "8642097"}});
  TapAgainWhileSlow("addPassword", "btn_ok");
  // Waits longer than the usual time, since the page closes only when the slow answer has come.
  UntilScreen(screen::CModuleSmartLockPwdManagerView, 15);
  EXPECT_EQ(cloud().Requests("addPassword").size(), 1U);

  Tap("text=【普通】家人");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  TapAgainWhileSlow("lockPassword", "btn_lock");
  EXPECT_TRUE(WaitFor([] { return Shows("text=锁定成功！"); }, 10));
  EXPECT_EQ(cloud().Requests("lockPassword").size(), 1U);
  Wait(1);
  // The button is selected while the password is in use. A second request would have unlocked the
  // password and selected it again.
  EXPECT_FALSE(Screens::View(screen::CModuleSmartLockEditPwdView)->Child("btn_lock").selected())
      << "locked, as the lock holds it";
}

// A delete or a change tapped again after the busy indicator has given up on a slow lock cloud goes once: a
// second delete of the slot would be refused as a password that is not there, after the first succeeded.
TEST_F(LockPasswords, ADeleteOrAChangeTappedAgainWhileTheLockIsSlowGoesOnce) {
  OpenList();
  // Row 1 is the cleaner's password, whose disappearance from the list marks the answer.
  TapAgainWhileSlow("delPassword", "list/1/btn_delete");
  EXPECT_TRUE(WaitFor([] { return !Shows("text=【次数】保洁"); }, 10));
  EXPECT_EQ(cloud().Requests("delPassword").size(), 1U);
  EXPECT_FALSE(Shows("text=密码不存在"));

  Tap("text=【普通】家人");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  Tap("btn_name");
  Type("text_name", "全家");
  TapAgainWhileSlow("changePassword", "btn_ok");
  // The change page closes on the answer, and the edit page beneath must then show the new name.
  UntilScreen(screen::CModuleSmartLockEditPwdView, 10);
  EXPECT_EQ(cloud().Requests("changePassword").size(), 1U);
  EXPECT_EQ(TextOf("text_name"), "全家");

  // Refused, the page can send again.
  Tap("btn_password");
  Fill({{"text_pwd", "1122334"}, {"text_pwd2", "1122334"}});
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "changePassword", .once = true});
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  // One for the name, one refused for the digits and one accepted after it.
  EXPECT_EQ(cloud().Requests("changePassword").size(), 3U);
}

// What a page sent and left before its answer came is no answer for the page open now, though the list
// takes it.
TEST_F(LockPasswords, AnAnswerForAPageLeftChangesNothingOnTheNextOne) {
  OpenList();
  Tap("text=添加密码");
  Tap("btn_normal");
  UntilScreen(screen::CModuleSmartLockAddPwdViewV2);
  Fill({{"text_name", "邻居"}, {"text_pwd", "8642097"}, {"text_pwd2", "8642097"}});
  // Taps once and goes on while the answer is still out, so that the page can be left before it
  // comes.
  TapWhileSlow("addPassword", "btn_ok");
  Tap("back_btn");
  // The same kind of page opens again, so the late answer would find a page of the type that it
  // was sent from.
  Tap("text=添加密码");
  Tap("btn_normal");
  UntilScreen(screen::CModuleSmartLockAddPwdViewV2);
  Type("text_name", "快递");
  // Long enough for the delayed answer to arrive while the second page is open.
  Wait(6);
  EXPECT_EQ(Top(), "CModuleSmartLockAddPwdViewV2") << "the page that is being filled in stays";
  EXPECT_EQ(TextOf("text_name"), "快递");
  Tap("back_btn");
  // The answer was not lost: the password that the first page sent is in the list.
  EXPECT_TRUE(Shows("text=【普通】邻居"));

  Tap("text=【普通】家人");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  TapWhileSlow("lockPassword", "btn_lock");
  Tap("back_btn");
  // Another password on the same kind of page. The late answer belongs to 家人 and must not change
  // the button of 保洁.
  Tap("text=【次数】保洁");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  Wait(6);
  EXPECT_TRUE(Screens::View(screen::CModuleSmartLockEditPwdView)->Child("btn_lock").selected())
      << "the cleaner's password is still in use";
  EXPECT_FALSE(Shows("text=锁定成功！"));
  Tap("btn_lock");
  // Sends "1", so the page did not take the other password's lock for its own.
  EXPECT_EQ(json::Text(cloud().LastRequest("lockPassword"), "action"), "1");
  EXPECT_TRUE(Shows("text=锁定成功！"));
}

TEST_F(LockPasswords, ARefusedPeriodShowsWhatTheLockHoldsAgain) {
  OpenList();
  Tap("text=【时间】密码3");
  UntilScreen(screen::CModuleSmartLockEditPwdView);
  EXPECT_EQ(TextOf("text_start"), "2026-01-01 08:00:00");
  cloud().Override("changePassword", R"({"code": 500, "codetxt": "时间无效"})"_json);
  // The start is confirmed and sent at once, with no save button in between. The refusal must
  // bring back the time that was shown before.
  ConfirmWheels("btn_start");
  EXPECT_TRUE(Shows("text=时间无效"));
  EXPECT_EQ(TextOf("text_start"), "2026-01-01 08:00:00");
  Shot("CModuleSmartLockEditPwdView-timed");

  cloud().Override("changePassword", std::nullopt);
  ConfirmWheels("btn_end");
  // The confirmed end equals the one that the lock already had, 1 March 2026 at 20:00, so the
  // wheels started from it and not from the present time.
  EXPECT_EQ(json::Text(Sent("changePassword"), "endtime"), "20260301200000") << "the wheels open on the end";
  EXPECT_TRUE(Shows("text=修改成功！"));
}

}  // namespace
}  // namespace domovane
