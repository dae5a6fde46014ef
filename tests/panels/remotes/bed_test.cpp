/*
 * These tests drive the bed panel, whose two sides are separate controllers held by the bed as
 * sub-devices. A tab picks the side, and the content below it shows that controller's state and
 * sends its keys there. The tests change the controllers with simulated commands, read the page
 * and texts of the content, and look in the cloud's requests for the controller that was
 * addressed. A side may also lack a controller, be offline or be the bed's single one.
 */
#include "home/model/control/bed.h"
#include "framework/config/application_config.h"
#include "navigation/adding.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

class Beds : public RemoteJourney {
 protected:
  // The content's page stands for the state of the side in view: on, off, the mode for the
  // elderly, or no controller added.
  static std::string Side() { return PageOf("theContent"); }
};

TEST_F(Beds, ADoubleBedShowsAndDrivesOneSideAtATime) {
  SignIn();
  OpenDevice("bedroom-bed");
  EXPECT_EQ(Page(), "left");
  EXPECT_EQ(TextOf("topbar_title"), "温控床");
  EXPECT_EQ(TextOf("n40/title"), "左床");
  EXPECT_EQ(TextOf("n41/title"), "右床");
  EXPECT_EQ(Side(), "打开");
  EXPECT_EQ(TextOf("theContent/n9"), "45");
  EXPECT_EQ(TextOf("theContent/n11"), "当前温度31℃");
  EXPECT_EQ(PageOf("theContent/n16"), "开");
  EXPECT_EQ(PageOf("theContent/n17"), "关");
  EXPECT_EQ(PageOf("theContent/n48"), "开");
  Shot("CModuleBed");

  // Every key goes to the shown side's controller.
  cloud().ForgetRequests();
  Tap("theContent/n13");
  Wait(0.4);
  // Exactly one request may have gone out, and the check also guards the index in the next line.
  ASSERT_EQ(cloud().Requests("remoteControll").size(), 1U);
  EXPECT_EQ(json::Text(cloud().Requests("remoteControll")[0], "deviceId"), "bedroom-bed-left");
  EXPECT_EQ(Sent(), "temperature=46");
  EXPECT_EQ(TextOf("theContent/n9"), "46");
  EXPECT_EQ(Press("theContent/n17"), R"(mode="sleep")");
  EXPECT_EQ(Press("theContent/n48"), R"(superlongWave="0")");
  EXPECT_EQ(Press("theContent/n19"), R"(oldAge="1")");
  Wait(2);
  EXPECT_EQ(Side(), "老人");

  Tap("theContent/n18");
  Tap("text=90分钟");
  Tap("text=确定");
  Wait(0.4);
  // The timer is sent as the code "2", not as the 90 minutes that the user picked.
  EXPECT_EQ(Sent(), R"(timing="2")");

  // The controller's own report waits two seconds after start or stop, and one after the others.
  Tap("theContent/n20");
  EXPECT_EQ(Side(), "关闭");
  // The report comes 1.2 seconds after the stop, inside the two seconds, so the side still shows
  // as off. One second later, 2.2 after the stop, the reported state is shown.
  Wait(1.2);
  Sim("device set bedroom-bed-left status 1");
  EXPECT_EQ(Side(), "关闭");
  Wait(1);
  EXPECT_EQ(Side(), "老人");
  Tap("theContent/n14");
  // After a temperature key the hold is one second, so a report at 1.2 seconds shows at once.
  Wait(1.2);
  Sim("device set bedroom-bed-left temperature 50");
  EXPECT_EQ(TextOf("theContent/n9"), "50");
  // Takes the temperature command out of what was sent, so that the empty result after the change
  // of sides proves something.
  Sent();

  // Switching sides sends nothing, and shows the other controller.
  Tap("n41");
  EXPECT_EQ(Page(), "right");
  EXPECT_EQ(Side(), "关闭");
  EXPECT_EQ(Sent(), "");
  Shot("CModuleBed-right");
  cloud().ForgetRequests();
  Tap("theContent/n40");
  // The page changes with the tap itself, before the command has been waited for.
  EXPECT_EQ(Side(), "打开");
  Wait(0.4);
  EXPECT_EQ(json::Text(cloud().Requests("remoteControll")[0], "deviceId"), "bedroom-bed-right");
  EXPECT_EQ(Sent(), R"(status="1")");

  // The settings key opens the bed's information page, with a way to each side.
  Tap("settingButton");
  UntilScreen(screen::CModuleDeviceInfoView);
  EXPECT_TRUE(Shows("btn_leftSub"));
}

TEST_F(Beds, TheBoundsFollowTheMode) {
  SignIn();
  // The two flags tell whether the keys for warmer and cooler are in view, since a key is hidden
  // at its bound. An empty warning means that the warning text must be hidden too.
  struct Case {
    const char* props;
    bool warmer, cooler;
    const char* warning;
  };
  // With "hiddenMode" at "0" the upper bound is 60, and with "1" it is 50. A warning starts above
  // its limit, not at it: 55 still warns of 50, while 56 warns of 55. The sleep mode ends at 20
  // below, and "oldAge" ends at 40 above.
  const Case cases[] = {
      {R"({"mode": "highTemperature", "hiddenMode": "0", "temperature": "60"})", false, true,
       "温度已超过55度"},
      {R"({"mode": "highTemperature", "hiddenMode": "1", "temperature": "50"})", false, true, ""},
      {R"({"mode": "highTemperature", "hiddenMode": "0", "temperature": "55"})", true, true,
       "温度已超过50度"},
      {R"({"mode": "sleep", "temperature": "20"})", true, false, ""},
      {R"({"oldAge": "1", "temperature": "40"})", false, true, ""},
      {R"({"mode": "highTemperature", "hiddenMode": "0", "temperature": "56"})", true, true,
       "温度已超过55度"},
  };
  OpenDevice("bedroom-bed");
  // The rows run in order on the same controller, and a row sets just the properties that it
  // names.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.props);
    const Json props = *json::Parse(row.props);
    for (const auto& [name, value] : json::Object(props))
      Sim(fmt::format("device set bedroom-bed-left {} {}", std::string_view(name),
                      value.as_string().c_str()));
    Wait(2.5);
    EXPECT_EQ(Shows("theContent/n13"), row.warmer);
    EXPECT_EQ(Shows("theContent/n14"), row.cooler);
    // The first character is zero exactly when the warning is the empty string.
    EXPECT_EQ(Shows("theContent/n7"), *row.warning != 0);
    if (*row.warning) EXPECT_EQ(TextOf("theContent/n7"), row.warning);
  }
  Shot("CModuleBed-warm");
}

TEST_F(Beds, ASideWithoutAControllerOffersToAddOne) {
  SignIn();
  // The controller has to go before the panel opens, so that the panel meets the empty side from
  // the start. The tab then falls back from the controller's name to a general one.
  Sim("device remove bedroom-bed-right");
  OpenDevice("bedroom-bed");
  Tap("n41");
  EXPECT_EQ(TextOf("n41/title"), "右边");
  EXPECT_EQ(Side(), "未添加");
  Shot("CModuleBed-empty");
  Tap("theContent/n46");
  EXPECT_EQ(Top(), "CModuleWifiInitView");
  Tap("back_btn");

  // A controller that goes while its side shows leaves the side empty, and the mask with it.
  UntilScreen(screen::CModuleBed);
  Tap("n40");
  EXPECT_EQ(Side(), "打开");
  Sim("device offline bedroom-bed-left");
  EXPECT_TRUE(Shows("n148"));
  Shot("CModuleBed-offline");
  // The mask leaves the sides in reach.
  Tap("n41");
  EXPECT_FALSE(Shows("n148"));
  Tap("n40");
  EXPECT_TRUE(Shows("n148"));
  Sim("device remove bedroom-bed-left");
  EXPECT_EQ(Side(), "未添加");
  EXPECT_EQ(TextOf("n40/title"), "左边");
  EXPECT_FALSE(Shows("n148"));
}

TEST_F(Beds, OfTwoControllersOnOneSideTheLaterCounts) {
  SignIn();
  // Both controllers claim the left side and differ in name and status. The tab's name and the
  // "on" page must both come from the second; the first is off and would show the other page. The
  // spare one does not move to the right side.
  const JsonObject added =
      Sim(R"(device add bedroom '{"e_name": "客房床", "e_type": "bed", "e_model": "bed_ravendo",
      "props": {"personNum": "2"}, "subDevices": [
        {"_id": "guest-first", "e_name": "旧控制器", "e_type": "bedController", "e_model": "bedController_ravendo",
         "props": {"isLeft": "1", "status": "0"}},
        {"_id": "guest-second", "e_name": "新控制器", "e_type": "bedController", "e_model": "bedController_ravendo",
         "props": {"isLeft": "1", "status": "1"}}]}')");
  OpenDevice(json::Text(added, "id"));
  EXPECT_EQ(TextOf("n40/title"), "新控制器");
  EXPECT_EQ(TextOf("n41/title"), "右边");
  EXPECT_EQ(Side(), "打开");
  Tap("n41");
  EXPECT_EQ(Side(), "未添加");

  // The information page names the same controller as the panel.
  Tap("settingButton");
  UntilScreen(screen::CModuleDeviceInfoView);
  EXPECT_EQ(TextOf("btn_leftSub/title"), "新控制器配置");
  EXPECT_FALSE(Shows("btn_rightSub"));
}

TEST_F(Beds, ASingleBedHasItsOneSide) {
  SignIn();
  OpenDevice("study-bed");
  // A single bed has no tabs, and its controller takes the place of the right side.
  EXPECT_EQ(Page("c2"), "single");
  EXPECT_EQ(Page(), "right");
  EXPECT_EQ(Side(), "老人");
  EXPECT_FALSE(Shows("n40"));
  Shot("CModuleBed-single");
  Tap("back");

  // One bed's bounds never govern the next, and a missing temperature steps from where the controller starts.
  Sim("device set study-bed-side temperature ''");
  OpenDevice("study-bed");
  EXPECT_EQ(TextOf("theContent/n9"), "38");
  EXPECT_EQ(Press("theContent/n13"), "temperature=39");
  Tap("back");

  // A side whose state sets no bounds has none, though the bed opened before it heated from 40 to 60.
  OpenDevice("bedroom-bed");
  EXPECT_TRUE(Shows("theContent/n14"));
  Tap("back");
  Sim("device set study-bed-side oldAge 0");
  Sim("device set study-bed-side mode ''");
  // At 45, bounds of 40 to 60 left over from the other bed would show both keys, so the hidden
  // plus key tells the two cases apart.
  Sim("device set study-bed-side temperature 45");
  OpenDevice("study-bed");
  EXPECT_EQ(Side(), "打开");
  EXPECT_FALSE(Shows("theContent/n13"));
  EXPECT_TRUE(Shows("theContent/n14"));
}

}  // namespace
}  // namespace domovane
