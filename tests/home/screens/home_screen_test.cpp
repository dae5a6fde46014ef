/*
 * Walks the home screen in the simulator as a user would: each test signs in, taps nodes by name,
 * and reads back texts, page states and the top screen. Where no tap can cause a change, a test
 * writes to the app's shared data objects and then broadcasts the matching event, or sends a
 * simulator command or cloud push. Within a test the steps build on each other, so a check often
 * depends on the tab, drawer, room or house that earlier lines left behind.
 */
#include "account/model/auth.h"
#include "account/model/shop.h"
#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "navigation/voice.h"
#include "sim/phone/phone.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class HomeScreenJourney : public Journey {
 protected:
  // Joins the digits of all selected tabs, so a comparison with "5" also proves that no other tab
  // is marked: tabs 1 and 5 together would give "15", and none an empty string.
  static std::string SelectedTabs() {
    std::string selected;
    for (const std::string tab : {"1", "2", "3", "4", "5"}) {
      if (Screens::View(screen::CModuleMainIndex)->Child("homePage/tab_" + tab).selected()) selected += tab;
    }
    return selected;
  }

  static double RingFill() {
    return Screens::View(screen::CModuleOutDoor)->Child<ui::Arc>("ratioImage").fill();
  }
};

// Opening the shop, which is a web page, is tests/webpage's.
TEST_F(HomeScreenJourney, TheBarMarksTheTabThatShows) {
  SignIn();
  // Taken before the tabs change, so that the last check is about this same scene coming back on
  // stage.
  const QELScene* devices = Screens::View(screen::CModuleMainDeviceListView);
  Tap("tab_5");
  EXPECT_TRUE(Screens::IsOpen(screen::CModuleSidebarPersonCenterSubView));
  EXPECT_EQ(SelectedTabs(), "5");
  Tap("tab_4");
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleVoiceStudyList));
  // This event comes before the test has set an address and must leave tab 4 marked; the same
  // event with ShopUrl set moves the mark to tab 1.
  Broadcast(CEventConsts::KDataShopURL);
  EXPECT_EQ(SelectedTabs(), "4");

  CDataShop::o().ShopUrl = "http://127.0.0.1/shop";
  Broadcast(CEventConsts::KDataShopURL);
  EXPECT_EQ(SelectedTabs(), "1");
  EXPECT_TRUE(devices->onStage());
  EXPECT_TRUE(Shows("text=商城"));
}

TEST_F(HomeScreenJourney, TheDrawerShowsTheUserAndLogsOut) {
  SignIn();
  Tap("topbar_left");
  Wait(0.5);
  Shot("home-drawer");
  EXPECT_EQ(TextOf("userType"), "主账户");
  EXPECT_FALSE(Shows("chosexq") || Shows("fuwuButton"));
  // Both values are set before either event goes out. Another main number turns the label from 主账户
  // to 子账户.
  CDataAuth::o().SetMainMobile("13900000000");
  CDataAuth::o().SetUsername("阿青");
  Broadcast(CDataConsts::KDataAccountChange);
  Broadcast(CDataConsts::KDataUpdNickName);
  EXPECT_EQ(TextOf("userType"), "子账户");
  EXPECT_EQ(TextOf("username"), "阿青");
  EXPECT_EQ(TextOf("n232"), "欢迎回家，阿青");

  // Three ways to close the drawer: a tap beside it, Back, and the event for an added home. Each
  // round opens it again, which the next closer needs and, after the last, the logout button.
  const std::function<void()> closers[] = {[&] { Tap("blankbtn"); }, [&] { Back(); },
                                           [] { Broadcast(CDataConsts::KDataAddHomesSuc); }};
  for (const auto& close : closers) {
    close();
    Wait(0.5);
    EXPECT_FALSE(Shows("siderbar"));
    Tap("topbar_left");
  }
  Tap("logout");
  EXPECT_EQ(Top(), "CModuleLogin");
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleMainDeviceListView));
}

TEST_F(HomeScreenJourney, TheSchoolEditionNamesTheRoomAndItsBuildings) {
  SignIn({{"PACKAGE_NAME", "vostra"}});
  OpenRoom("bedroom");
  EXPECT_EQ(TextOf("topbar_title"), "我的家 主卧");
  Tap("topbar_left");
  Tap("text=选择大楼");
  EXPECT_EQ(Top(), "CModuleOutDoor");
  Back();
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(HomeScreenJourney, StoreReviewersGetNeitherMenuNorTabs) {
  SignIn({{"IS_APPSTORE_REWVIEW", true}});
  Shot("home-store-review");
  // Checked first, so that the missing nodes below cannot be put down to a page that shows
  // nothing.
  EXPECT_TRUE(Shows("list_device/0"));
  EXPECT_FALSE(Shows("topbar_left") || Shows("tab_1") || Shows("n138"));
}

TEST_F(HomeScreenJourney, ANewDisplayModeReturnsToTheFirstRoom) {
  SignIn();
  OpenRoom("bedroom");
  // The order matters: "all" leads from the bedroom to index 1, then "simp" to index 0, and the
  // checks after the loop need "simp" as the last choice.
  for (const auto& [option, room] : {std::pair("all", 1), std::pair("simp", 0)}) {
    Open(screen::CModuleCheckModel);
    Tap(option);
    EXPECT_EQ(Top(), "CModuleMainIndex");
    EXPECT_EQ(CDataMainData::o().currentRoomIndex(), room);
  }
  Open(screen::CModuleCheckModel);
  Tap("ezo");
  // Choosing "ezo" calls the phone's login exactly once, and the mark stays on "simp".
  EXPECT_EQ(sim().Get<sim::Phone>().Calls("ezoLogin").size(), 1);
  EXPECT_TRUE(Shows("simp/check"));
  EXPECT_FALSE(Shows("ezo/check"));
}

// A display mode is one user's choice: the next account to sign in finds every device shown.
TEST_F(HomeScreenJourney, TheNextAccountStartsWithTheWholeDisplay) {
  Sim("account add 13700137000 newcomer1");
  SignIn();
  Open(screen::CModuleCheckModel);
  Tap("simp");
  Tap("topbar_left");
  Tap("logout");
  SubmitLogin("13700137000", "newcomer1");
  UntilScreen(screen::CModuleSwicthAccountTypeView);
  Open(screen::CModuleCheckModel);
  EXPECT_TRUE(Shows("all/check"));
  EXPECT_FALSE(Shows("simp/check"));
}

TEST_F(HomeScreenJourney, OnlyTheLastSixDebugTapsCount) {
  AllowLog("DebugView");
  SignIn({{"DEBUG_TAP_CODE", "001101"}});
  CLog::SetDebug(false);
  // Eight taps against a code of six. After six the last taps read 110011, after seven 100110,
  // after eight 001101, which matches. Counting in separate groups of six would miss it. The check
  // before each tap proves that debugging does not come on early.
  for (const char tap : std::string_view("11001101")) {
    EXPECT_FALSE(CLog::isDebug());
    Tap(tap == '0' ? "n232" : "n238");
  }
  EXPECT_TRUE(CLog::isDebug());
}

TEST_F(HomeScreenJourney, TheSwitcherShowsEachHousesWeather) {
  SignIn();
  ScrollUntil("list_house", "text=外出");
  Drag("list_house", -200, 0);
  Shot("home-outdoors-tile");
  Tap("text=外出");
  Sim("weather home 晴 20");
  Wait(1);
  Shot("CModuleOutDoor");
  EXPECT_EQ(TextOf("temperatureText"), "20");
  EXPECT_EQ(TextOf("rangeText"), "15/23℃");
  EXPECT_EQ(PageOf("bottom", "colorController"), "red");
  EXPECT_NEAR(RingFill(), 0.6, 1e-6);

  cloud().Push(sim().account(), "onWeatherRealTime",
               R"({"weather": [{"homeId": "home", "temp": "warm"}]})"_json);
  AfterAction();
  EXPECT_EQ(TextOf("temperatureText"), "--");

  // At -10 the ring stays empty, so the count has no time to run in.
  cloud().Push(sim().account(), "onWeatherRealTime",
               R"({"weather": [{"homeId": "studio", "temp": "-10℃"}]})"_json);
  // The push for the studio arrived while the other house was showing, so its weather must have
  // been kept until this drag brings it up.
  Drag("textList", -220, 0);
  Wait(1);
  EXPECT_EQ(CDataMainData::o().currentHomeId(), "studio");
  EXPECT_EQ(TextOf("temperatureText"), "-10");
  EXPECT_EQ(PageOf("bottom", "colorController"), "blue");
  // Light rain comes last, so that is the sky in the picture.
  for (const std::string sky : {"多云", "小雪", "小雨"}) Sim("weather studio " + sky + " 9");
  Shot("outdoor-rain");
  Tap("backButton");
  EXPECT_EQ(TextOf("topbar_title"), "湖畔工作室");
}

TEST_F(HomeScreenJourney, TheSwitcherDeletesAndAddsHouses) {
  SignIn();
  Open(screen::CModuleOutDoor);
  for (const auto& [id, name] : {std::pair("home", "我的家"), std::pair("studio", "湖畔工作室")}) {
    Tap("deleteButton");
    EXPECT_EQ(TextOf("messageText"), std::string("确定要删除") + name + "吗?");
    Tap("content/confirmButton");
    EXPECT_EQ(json::Text(cloud().LastRequest("removeHome"), "homeId"), id);
    EXPECT_TRUE(Shows("text=删除成功"));
    // Only the first deletion leaves a house to show. The view makes this a comparison of text;
    // two plain char pointers would compare addresses.
    if (std::string_view(id) == "home")
      EXPECT_EQ(TextOf("weatherText"), "晴") << "the next house shows its own weather";
  }
  EXPECT_FALSE(Shows("deleteButton") || Shows("editButton"));
  Wait(3);  // The toast goes before the page is pictured.
  Shot("outdoor-empty");

  Tap("addButton");
  EXPECT_EQ(TextOf("textList/1/title"), "我的家");
  Tap("backButton");
  EXPECT_EQ(TextOf("topbar_title"), "我的家");
}

}  // namespace
}  // namespace domovane
