/*
 * Drives the curtain and window opener panels and compares the page on show with the commands that
 * reached the simulated cloud. Press() clears the request log before it taps, so an empty result
 * means that this tap sent nothing, while Sim() changes devices from outside the app. The last
 * journey sets flags in the shared CApplicationConfig, after which the ordinary curtain screen
 * pretends too.
 */
#include "framework/config/application_config.h"
#include "home/model/control/data_control.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

using Openings = RemoteJourney;

constexpr char kQuestion[] = "text=需要先学习遥控器才可以使用该按键，现在去学习吗？";

TEST_F(Openings, ACurtainFollowsItsDevice) {
  SignIn();
  OpenDevice("living-curtain");
  EXPECT_EQ(Page(), "open");
  Shot("CModuleCurtains-open");
  EXPECT_FALSE(Shows("extra"));

  EXPECT_EQ(Press("closeButton"), R"(status="0")");
  EXPECT_EQ(Page(), "closed");
  Wait(1);
  Shot("CModuleCurtains-closed");
  EXPECT_EQ(Press("stopButton"), "stop=null");
  EXPECT_EQ(Page(), "closed");

  // Must precede the press: "extra" was not shown at the opening, yet can be tapped afterwards
  // without reopening the panel.
  cloud().Override("getExtraKeys",
                   R"({"code": 200, "data": [{"name": "half", "display_name": "半开"}]})"_json);
  EXPECT_EQ(Press("openButton"), R"(status="1")");
  Tap("extra");
  EXPECT_EQ(Page(), "extra");
  EXPECT_EQ(Press("text=半开"), R"(extKey="half")");
  Tap("back");
  EXPECT_EQ(Page(), "open");

  Tap("extra");
  Wait(1);
  // A status such as "jammed" shows as closed and also ends the extra page, so a single back now
  // leaves the panel.
  Sim("device set living-curtain status jammed");
  EXPECT_EQ(Page(), "closed");
  Tap("back");
  EXPECT_NE(Top(), "CModuleCurtains");
}

TEST_F(Openings, AKeyThatIsNotLearntChangesNothing) {
  SignIn();
  OpenDevice("study-window");
  EXPECT_EQ(Press("openButton"), R"(status="1")");
  Wait(1);
  Shot("CModuleWindowOpenerView-open");
  EXPECT_EQ(Press("stopButton"), "");
  EXPECT_TRUE(Shows(kQuestion));
  Tap("cancelButton");

  const JsonObject added =
      Sim(R"(device add study '{"e_type": "curtain", "e_model": "curtain_ir1", "props": {"status": "0"}}')");
  const std::string id = json::Text(added, "id");
  GoHome();
  // Cleared after GoHome, so the getExtraKeys check below covers the opening of the new device
  // alone.
  cloud().ForgetRequests();
  OpenDevice(id);
  EXPECT_FALSE(Shows("study") || Shows("extra"));
  EXPECT_THAT(cloud().Requests("getExtraKeys"), testing::IsEmpty());
  EXPECT_EQ(Press("openButton"), "");
  Tap("cancelButton");
  Tap("back");
  EXPECT_EQ(Cached(id)->GetPropertyInt("status"), 0);
}

TEST_F(Openings, ReviewPanelsOnlyPretend) {
  SignIn();
  const auto pretends = [&](const ScreenId<PanelParam>& id, const std::string& device) {
    SCOPED_TRACE(id.name);
    Open(id, CDataControl::o().ParamFor(*Cached(device)));
    EXPECT_FALSE(Shows("study"));
    EXPECT_EQ(Press("openButton"), "");
    EXPECT_EQ(Page(), "open");
    EXPECT_TRUE(Shows("text=操作成功"));
    Tap("closeButton");
    EXPECT_EQ(Page(), "closed");
    // Outlasts the success tip, which the next call could otherwise mistake for its own.
    Wait(3);
    Tap("back");
  };
  pretends(screen::CModuleCurtains_BrenuReview, "bedroom-curtain");
  pretends(screen::CModuleWindowOpenerView_BrenuReview, "study-window");

  CApplicationConfig::o().IS_APPSTORE_REWVIEW = true;
  CApplicationConfig::o().PACKAGE_NAME = "bath2";
  pretends(screen::CModuleCurtains, "bedroom-curtain");
}

}  // namespace
}  // namespace domovane
