// Related accounts: one joins another by scanning its person code, and leaves it again to stand alone.
#include "account/model/auth.h"
#include "account/screens/person_code.h"
#include "framework/view/scene.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/crypto/crypto.h"
#include "platform/ui/ui.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using sim::demo::kFamilyMobile;
using sim::demo::kMobile;

TEST(PersonCode, SaysWhoUntilWhenAndSignsBoth) {
  // 2024-01-01 10:00 in the servers' zone; the code holds until 10:20, counted from 08:00 of 1970-01-01.
  constexpr std::int64_t kNow = 1704074400000;
  const std::string expected = "1704075600000";
  const std::string sign = crypto::Md5("13800138000" + expected + "token-1");
  EXPECT_EQ(PersonCode("13800138000", "token-1", kNow),
            R"({"mobile":"13800138000","time":")" + expected + R"(","sign":")" + sign + R"("})");
  EXPECT_NE(PersonCode("13800138000", "token-2", kNow), PersonCode("13800138000", "token-1", kNow));
  EXPECT_NE(PersonCode("13800138000", "token-1", kNow + 60000), PersonCode("13800138000", "token-1", kNow));
}

class RelativeAccounts : public Journey {
 protected:
  void OpenRelatives() {
    Open(screen::CModuleSidebarRelativeAccountView);
    Until("parentTel");
  }
  void Confirm() { Tap("content/confirmButton"); }
  void Scan(std::string_view kind) {
    Tap("btn_reset1");
    Confirm();
    UntilScreen(screen::CModulePersonQRCodeView);
    Sim(fmt::format("person code {} {}", kFamilyMobile, kind));
  }
  // Whether the user's own mark is on the main account, or on the first sub account.
  static std::string ParentMark() { return Page().controller("c1").page(); }
  static std::string FirstSonMark() {
    ui::Component* row = Page().Child<ui::List>("sonphotoList").RowAt(0);
    return row ? row->controller("c1").page() : "";
  }
  static QELScene& Page() { return *Screens::View(screen::CModuleSidebarRelativeAccountView); }
};

TEST_F(RelativeAccounts, JoinsAnotherAccountByItsCodeAndLeavesIt) {
  SignIn();
  OpenRelatives();
  EXPECT_EQ(TextOf("parentUserName"), "小林");
  EXPECT_EQ(ParentMark(), "me");
  EXPECT_FALSE(Shows("btn_reset"));
  Shot("CModuleSidebarRelativeAccountView-alone");

  // Cancelling the question changes nothing.
  Tap("btn_reset1");
  Tap("content/cancelButton");
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleSidebarRelativeAccountView));
  // A code signed with another token, or out of date, joins nothing; the page stays, and scans no more.
  for (const auto& [kind, tip] :
       {std::pair{"forged", "二维码无效"}, {"expired", "二维码已过期，请对方刷新后重试"}}) {
    Scan(kind);
    EXPECT_TRUE(WaitFor([&] { return Shows(fmt::format("text={}", tip)); })) << kind;
    EXPECT_TRUE(Screens::IsOnTop(screen::CModulePersonQRCodeView));
    Wait(3.5);
    Tap("back_btn");
  }
  EXPECT_EQ(CDataAuth::o().mainMobile(), kMobile);

  Scan("");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_TRUE(WaitFor([] { return CDataAuth::o().mainMobile() == kFamilyMobile; }));
  const Json sent = cloud().LastRequest("addSonAccount");
  EXPECT_EQ(json::Text(sent, "mobile"), kFamilyMobile);
  EXPECT_EQ(json::Text(sent, "sign").size(), 32u);

  OpenRelatives();
  EXPECT_EQ(TextOf("parentUserName"), "妈妈");
  EXPECT_EQ(TextOf("parentTel"), kFamilyMobile);
  EXPECT_EQ(ParentMark(), "other");
  EXPECT_EQ(TextOf("userName"), "小林");
  EXPECT_EQ(FirstSonMark(), "me");
  EXPECT_FALSE(Shows("btn_reset1"));
  Shot("CModuleSidebarRelativeAccountView-sub");

  // A sub account with its main account's nickname is still known for a sub account.
  CDataAuth::o().SetUsername("妈妈");
  OpenRelatives();
  Tap("btn_reset");
  Confirm();
  EXPECT_TRUE(Shows("text=解绑成功"));
  // Standing alone, it has no home, and one is made for it without asking.
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(cloud().Requests("addHome").size(), 1u);
  EXPECT_EQ(json::Text(cloud().LastRequest("addHome"), "floorName"), "我的家");
  EXPECT_TRUE(WaitFor([] { return CDataAuth::o().mainMobile() == kMobile; }));
}

TEST_F(RelativeAccounts, AnAccountWithoutAHomeJoinsAFamilyFromTheWelcome) {
  Sim("account add 13700137000 newcomer1");
  Start();
  SubmitLogin("13700137000", "newcomer1");
  UntilScreen(screen::CModuleSwicthAccountTypeView);
  Shot("CModuleSwicthAccountTypeView");
  Tap("btnBindAccount");
  UntilScreen(screen::CModulePersonQRCodeView);
  Sim(fmt::format("person code {}", kMobile));
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_TRUE(WaitFor([] { return CDataAuth::o().mainMobile() == kMobile; }));
  EXPECT_TRUE(cloud().Requests("addHome").empty());
}

TEST_F(RelativeAccounts, TheDrawerAndTheCentreLeadToTheCodeAndTheRelatives) {
  SignIn();
  Tap("topbar_left");
  Tap("qrcode");
  UntilScreen(screen::CModuleSidebarPersonQrcodeView);
  Wait(0.5);
  Shot("CModuleSidebarPersonQrcodeView-code");
  EXPECT_TRUE(Shows("qrcode"));
  Tap("back_btn");

  Tap("btnphoto");
  UntilScreen(screen::CModuleSidebarPersonCenterView);
  Tap("btnQrcode");
  UntilScreen(screen::CModuleSidebarPersonQrcodeView);
  Tap("back_btn");
  Tap("btnRelativeAccount");
  UntilScreen(screen::CModuleSidebarRelativeAccountView);
  Until("parentTel");
  EXPECT_EQ(TextOf("parentTel"), kMobile);
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleSidebarPersonCenterView");
}

}  // namespace
}  // namespace domovane
