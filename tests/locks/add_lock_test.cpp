/*
 * Drives the adding of a cloud lock through the app's screens against a simulated cloud, and
 * checks both what the pages show and what the cloud was sent. The fixture walks from sign-in to
 * the installer password page, where a right password sends addDevice and lockerAreas, then
 * uploadBuilding, and ends on the main page. Later tests refuse or delay one of these steps and
 * count the requests to see what was repeated. The last two leave that path: one has a visitor's
 * code arrive late, the other opens the add page for a repair.
 */
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "locks/model/smart_lock.h"
#include "navigation/lock.h"
#include "sim/phone/phone.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

class AddLock : public AddingJourney {
 protected:
  // Replaces a row that already has this name, so the test's content wins over one that is there
  // before.
  static void SetRow(const std::string& name, const std::string& content) {
    TableCenter::o().OtherTable.insert_or_assign(name, {.name = name, .content = content});
  }
  void OpenInstallerPassword() {
    SignIn();
    SetRow("yeeuu_pwd", "Yy-2026");
    SetRow("Yeeuu_add", "0573-8888 6666");
    OpenAddPage("living");
    SearchAddPage("云端智能门锁");
    UntilScreen(screen::CModuleAddSmartLockView);
    // The number shown and the number dialled both come from the row set above, with its space
    // kept.
    EXPECT_EQ(TextOf("text_phone"), "联系电话：0573-8888 6666");
    Tap("btn_call");
    EXPECT_THAT(sim().Get<sim::Phone>().openedUrls(), testing::Contains("tel:0573-8888 6666"));
    Tap("cancelButton");  // the phone's dialler, back to the app
    Tap("btn_next");
    UntilScreen(screen::CModuleSmartLockInstallPwdView);
  }
  void Enter(const char* typed) {
    Type("text", typed);
    Tap("btn_ok");
  }
};

TEST_F(AddLock, TheInstallerPasswordCreatesTheLockAndHandsOverItsBuilding) {
  OpenInstallerPassword();
  // Differs from the row only in the case of its first letter, so the comparison must tell cases
  // apart.
  Enter("yy-2026");
  EXPECT_TRUE(Shows("text=安装密码不正确"));
  Shot("CModuleSmartLockInstallPwdView-wrong");
  EXPECT_TRUE(cloud().Requests("addDevice").empty());

  Enter("Yy-2026");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(cloud().LastRequest("addDevice"),
            R"({"homeGridId": "living", "deviceType": "lock", "e_model": "lock_yeeuu"})"_json);
  const Json apartment = json::Array(cloud().LastRequest("uploadBuilding"), "apartmentList").at(0);
  EXPECT_EQ(json::Text(apartment, "buildingId"), "lakeside-garden") << "the home's community is its building";
  EXPECT_EQ(json::Text(apartment, "buildingName"), "我的家lakeside-garden");
  // The uploaded code is the new lock's id, read here from CDataSmartLock, which must therefore
  // hold the new lock by now.
  EXPECT_EQ(json::Text(apartment, "code"), CDataSmartLock::o().deviceId());
  EXPECT_EQ(json::Text(apartment, "disId"), "330402");
  EXPECT_EQ(cloud().Requests("uploadBuilding").size(), 1U);
}

TEST_F(AddLock, ARetryRepeatsOnlyTheStepsThatFailed) {
  OpenInstallerPassword();
  // With once set, only the next lockerAreas request is refused, and the second attempt gets its
  // area.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "lockerAreas", .once = true});
  Enter("Yy-2026");
  EXPECT_EQ(cloud().Requests("addDevice").size(), 1U);
  EXPECT_TRUE(cloud().Requests("uploadBuilding").empty()) << "without the area nothing is uploaded";
  EXPECT_EQ(Top(), "CModuleSmartLockInstallPwdView");

  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "uploadBuilding", .once = true});
  Enter("Yy-2026");
  EXPECT_EQ(cloud().Requests("addDevice").size(), 1U) << "the lock is created once";
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  EXPECT_EQ(Top(), "CModuleSmartLockInstallPwdView");

  Enter("Yy-2026");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(cloud().Requests("addDevice").size(), 1U);
  // Two requests for three attempts: the first was refused, the second was answered, and the third
  // used the area already held.
  EXPECT_EQ(cloud().Requests("lockerAreas").size(), 2U);
}

// A confirmation tapped again after the busy indicator has given up on a slow server creates no second lock
// and hands the building over once.
TEST_F(AddLock, ASecondConfirmationWhileTheServerIsSlowCreatesOneLock) {
  OpenInstallerPassword();
  // The answer takes ten seconds and the second confirmation comes after six, while the first
  // request is still open.
  DelayOnce("addDevice", 10);
  Enter("Yy-2026");
  Wait(6);
  Enter("Yy-2026");
  UntilScreen(screen::CModuleMainIndex, 15);
  EXPECT_EQ(cloud().Requests("addDevice").size(), 1U);
  EXPECT_EQ(cloud().Requests("uploadBuilding").size(), 1U);

  // The building alone is slow: it too goes once.
  OpenAddPage("living");
  SearchAddPage("云端智能门锁");
  Tap("btn_next");
  UntilScreen(screen::CModuleSmartLockInstallPwdView);
  DelayOnce("uploadBuilding", 10);
  Enter("Yy-2026");
  Wait(6);
  Enter("Yy-2026");
  UntilScreen(screen::CModuleMainIndex, 15);
  // The counts run over the whole test: one request for the first lock and one for this one.
  EXPECT_EQ(cloud().Requests("addDevice").size(), 2U);
  EXPECT_EQ(cloud().Requests("uploadBuilding").size(), 2U);
}

// A visitor's code that comes after its lock's screen was left is not shown as the code of the next lock.
TEST_F(AddLock, AVisitorsCodeAnsweredLateShowsOnlyForItsOwnLock) {
  OpenInstallerPassword();
  Enter("Yy-2026");
  UntilScreen(screen::CModuleMainIndex);
  // Kept now, because CDataSmartLock holds one lock at a time and the front door takes its place
  // below.
  const std::string added = CDataSmartLock::o().deviceId();

  OpenDevice("front-lock");
  UntilScreen(screen::CModuleSmartLockView);
  Tap("btn_pwd");
  Type("text", "135790");
  Tap("btn_ok");
  UntilScreen(screen::CModuleSmartLockView);
  // The late answer falls due at 14 seconds. The page is left after 6, and the further 10 on the
  // next lock's page pass that moment.
  DelayOnce("cyclePassword", 14);  // Just inside the request's time-out.
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockOTPView);
  Wait(6);
  Tap("back");
  OpenDevice(added);
  UntilScreen(screen::CModuleSmartLockView);
  Tap("btn_pwd");
  UntilScreen(screen::CModuleSmartLockOTPView);
  const std::string code = TextOf("password");
  EXPECT_EQ(code.size(), 6U);
  Wait(10);
  // One request for each lock, so the delayed answer had no repeat that could hide it.
  EXPECT_EQ(cloud().Requests("cyclePassword").size(), 2U);
  EXPECT_EQ(TextOf("password"), code) << "the front door's code is not this lock's";
}

TEST_F(AddLock, ARepairShowsTheRepairNumberAndNoWayOn) {
  SignIn();
  OpenDeviceSettings("front-lock");
  ScrollUntil("list", "btn_repair");
  Tap("btn_repair");
  UntilScreen(screen::CModuleAddSmartLockView);
  EXPECT_FALSE(Shows("btn_next"));
  EXPECT_EQ(TextOf("topbar_title"), "设备维修");
  EXPECT_THAT(TextOf("text_note"), testing::Not(testing::HasSubstr("安装")))
      << "a repair says nothing of installing";
  // Without the table row that the other tests set, the number expected here is the one from the
  // application's configuration.
  EXPECT_EQ(TextOf("text_phone"), "联系电话：" + CApplicationConfig::o().CONTACT_NUMBER);
  Shot("CModuleAddSmartLockView-repair");
}

}  // namespace
}  // namespace domovane
