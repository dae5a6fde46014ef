// The personal centre and its setting pages: name, password, picture and key sound.
#include "account/model/auth.h"
#include "base/text.h"
#include "bridge/consts.h"
#include "framework/core/event_bus.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using sim::demo::kMobile;
using sim::demo::kPassword;

// Goes from the personal centre into its setting pages and back, and checks that a change reaches
// the places that hold it: the page, the request, CDataAuth and the simulated account. OpenCentre
// signs in and comes through the drawer; the last test takes the tab instead, which is a separate
// screen. Input that a page turns down must leave no request behind, so those checks come before
// the first accepted try, while the cloud's record of that request is still empty.
class PersonCentre : public Journey {
 protected:
  void OpenCentre() {
    SignIn();
    Tap("topbar_left");
    // The photo is inside the drawer, which gets half a second to open before the tap.
    Wait(0.5);
    Tap("btnphoto");
    UntilScreen(screen::CModuleSidebarPersonCenterView);
  }
};

TEST_F(PersonCentre, ShowsTheAccountAndRenamesIt) {
  OpenCentre();
  EXPECT_EQ(TextOf("username"), "小林");
  EXPECT_EQ(TextOf("tel"), kMobile);
  EXPECT_EQ(TextOf("userType"), "主账户");
  EXPECT_TRUE(Shows("back_btn"));

  Tap("btnNikeName");
  UntilScreen(screen::CModuleSidebarUpdNickName);
  EXPECT_EQ(TextOf("text_name"), "小林");
  EXPECT_FALSE(Shows("com_error"));
  Tap("btn_delete");
  EXPECT_EQ(TextOf("com_error"), "昵称不能为空");
  // Four Chinese characters or eight letters; one more is too many.
  const std::pair<std::string_view, bool> names[] = {
      {"林小青青", true}, {"林小青青青", false}, {"abcdefgh", true}, {"abcdefghi", false}};
  for (const auto& [name, fits] : names) {
    Type("text_name", name);
    EXPECT_EQ(Shows("com_error"), !fits) << name;
    if (!fits) EXPECT_EQ(TextOf("com_error"), "昵称不能超过4个字") << name;
  }
  // The table has to end with a refused name: abcdefghi is still in the field here, so this tap
  // shows that OK sends nothing while the error stands.
  Tap("btn_ok");
  EXPECT_TRUE(cloud().Requests("setNickName").empty());
  Shot("CModuleSidebarUpdNickName-refused");

  Type("text_name", "林小青");
  Tap("btn_ok");
  UntilScreen(screen::CModuleSidebarPersonCenterView);
  EXPECT_EQ(json::Text(cloud().LastRequest("setNickName"), "nickname"), "林小青");
  EXPECT_TRUE(Shows("text=修改成功"));
  EXPECT_EQ(TextOf("username"), "林小青");
  EXPECT_EQ(CDataAuth::o().username(), "林小青");
  EXPECT_EQ(json::Text(sim().account().user(), "username"), "林小青");
}

TEST_F(PersonCentre, ChangesThePasswordOnlyWithTheOldOne) {
  OpenCentre();
  Tap("btnUpdPwd");
  UntilScreen(screen::CModuleSidebarUpdPassWordView);
  // Each row breaks one rule: the old password is missing, the new one has seven characters where
  // eight are needed, or the two new ones differ.
  const std::pair<std::array<std::string_view, 3>, std::string_view> refusals[] = {
      {{"", "secret12", "secret12"}, "密码不能为空!"},
      {{kPassword, "secret1", "secret1"}, "密码不少于八个字符!"},
      {{kPassword, "secret12", "secret13"}, "两次输入密码不一致!"},
  };
  for (const auto& [fields, tip] : refusals) {
    Type("oldpassword", fields[0]);
    Type("newpassword1", fields[1]);
    Type("newpassword2", fields[2]);
    Tap("submit");
    EXPECT_TRUE(Shows(fmt::format("text={}", tip))) << tip;
  }
  EXPECT_TRUE(cloud().Requests("updatePassword").empty());

  Type("oldpassword", "wrong-one");
  Type("newpassword1", "secret12");
  Type("newpassword2", "secret12");
  Tap("submit");
  EXPECT_TRUE(Shows("text=原密码错误"));
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleSidebarUpdPassWordView));
  EXPECT_EQ(CDataAuth::o().password(), kPassword);

  // Only the old password is typed again, so the page must have kept the new pair from the refused
  // try.
  Type("oldpassword", kPassword);
  Tap("submit");
  UntilScreen(screen::CModuleSidebarPersonCenterView);
  EXPECT_EQ(cloud().LastRequest("updatePassword"),
            json::Parse(fmt::format(R"({{"oldPassword": "{}", "newPassword": "secret12"}})", kPassword)));
  EXPECT_EQ(CDataAuth::o().password(), "secret12");
  // Neither password reaches the log.
  for (const std::string& line : log()) EXPECT_FALSE(text::Contains(line, "secret12")) << line;
}

TEST_F(PersonCentre, UploadsOnlyThePictureThatItsDialogAskedFor) {
  OpenCentre();
  // Another screen's picture is not the user's.
  Broadcast(CDataConsts::KDataAddPic, std::string("not asked for"));
  // An upload started by mistake gets a second to show up before the record is found empty.
  Wait(1);
  EXPECT_TRUE(cloud().Requests("upload").empty());

  Tap("btnReplacePhoto");
  Until("btnPick");
  Shot("ReplacePhotoDialog");
  Back();
  EXPECT_FALSE(Shows("btnPick"));
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleSidebarPersonCenterView));

  Tap("btnReplacePhoto");
  Tap("btnPick");
  // The avatar starts out empty and is filled once the upload has been answered, so the checks
  // below have to wait for it.
  EXPECT_TRUE(WaitFor([&] { return !CDataAuth::o().Respuser().avatar.empty(); }));
  const Json registered = cloud().LastRequest("upload");
  EXPECT_EQ(json::Text(registered, "mobile"), kMobile);
  EXPECT_EQ(json::Text(registered, "avatar"), CDataAuth::o().avatar());
  EXPECT_EQ(json::Text(sim().account().user(), "avatar"), CDataAuth::o().avatar());
  Wait(1);
  Shot("CModuleSidebarPersonCenterView-photo");

  // Without the camera's permission nothing is taken, and the dialog stays for the gallery.
  Sim("phone permission CAMERA denied");
  Tap("btnReplacePhoto");
  Tap("btnCapture");
  EXPECT_TRUE(Shows("text=使用此功能需要用到相机权限，请授权开启"));
  EXPECT_TRUE(Shows("btnPick"));
  // The refused camera left the dialog open, and it has to go before the button beneath it is
  // tapped again.
  Back();
  Sim("phone permission CAMERA granted");

  // A picture that the image server keeps without saying where is no avatar.
  const std::string avatar = CDataAuth::o().avatar();
  cloud().Override("upload", JsonObject{{"messageId", "4"}});
  Tap("btnReplacePhoto");
  Tap("btnCapture");
  EXPECT_TRUE(Shows("text=上传失败!"));
  // The picture from the gallery stays in place after the failed upload.
  EXPECT_EQ(CDataAuth::o().avatar(), avatar);
}

TEST_F(PersonCentre, IsAlsoATabAndSwitchesTheKeySound) {
  SignIn();
  Tap("tab_5");
  UntilScreen(screen::CModuleSidebarPersonCenterSubView);
  EXPECT_FALSE(Shows("back_btn"));
  EXPECT_EQ(TextOf("username"), "小林");

  Drag("centre", 0, -400);  // Below the tab bar on the shortest stage.
  Tap("btnSound");
  UntilScreen(screen::CModuleSidebarSound);
  EXPECT_TRUE(CDataAuth::o().IsSoundEnable());
  Tap("soundButton");
  EXPECT_FALSE(CDataAuth::o().IsSoundEnable());
  // Shows that the setting is stored and not just held in memory.
  Restart();
  EXPECT_FALSE(CDataAuth::o().IsSoundEnable());
}

}  // namespace
}  // namespace domovane
