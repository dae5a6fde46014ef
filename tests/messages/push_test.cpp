// Notices pushed to the phone: the banner while the app runs, and the notice that a tap opens.
#include "account/model/messages.h"
#include "framework/consts/event_consts.h"
#include "navigation/account.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using PushNotices = Journey;

TEST_F(PushNotices, ABannerOfACameraAlarmOpensTheNotice) {
  SignIn();
  const int& warned = Count(CEventConsts::KOnEZOWarn);
  sim().Command({"notice", "12", "客厅摄像头检测到有人移动"});
  Until("text:客厅摄像头检测到有人移动");
  EXPECT_EQ(PageOf("content", "c1"), "red");
  EXPECT_EQ(warned, 1);
  Shot("个推推送提示框");
  // The new notice counts among the unread.
  EXPECT_TRUE(WaitFor([] { return CDataMessageView::o().newCount().count == 6; }));
  Tap("openButton");
  EXPECT_EQ(Top(), "CModuleMessageInfoView");
  EXPECT_EQ(TextOf("titleText"), "客厅摄像头检测到有人移动");
  const JsonObject asked = sim().cloud().LastRequest("getNoticeDetail");
  EXPECT_EQ(json::Text(asked, "userMobile"), sim::demo::kMobile);
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("setNoticeRead"), "noticeId"),
            json::Text(asked, "noticeId"));

  // Read before the list was ever opened, it no longer counts in the drawer.
  Tap("back_btn");
  Tap("topbar_left");
  EXPECT_EQ(TextOf("messageCount"), "5");
}

TEST_F(PushNotices, ASecondPushTakesTheBannerOverAndItClosesThreeSecondsLater) {
  SignIn();
  const int& warned = Count(CEventConsts::KOnEZOWarn);
  sim().Command({"notice", "21", "明天有雨"});
  Until("text:明天有雨");
  EXPECT_EQ(PageOf("content", "c1"), "blue");
  Wait(2);
  sim().Command({"notice", "22", "卫生间浴霸已关闭"});
  Until("text:卫生间浴霸已关闭");
  EXPECT_FALSE(Shows("text:明天有雨"));
  EXPECT_EQ(PageOf("content", "c1"), "green");
  Wait(2);
  EXPECT_TRUE(Shows("text:卫生间浴霸已关闭"));
  Wait(1.5);
  EXPECT_FALSE(Shows("openButton"));
  EXPECT_EQ(warned, 0);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(PushNotices, AnUnreadablePushShowsNothingAndATappedNotificationOpens) {
  SignIn();
  sim().Command({"phone", "push", "{不是JSON"});
  sim().Command({"phone", "push", "[1, 2]"});
  Wait(0.5);
  EXPECT_FALSE(Shows("openButton"));

  // A tapped notification that cannot be read opens nothing, not even the notice pushed before it.
  sim().Command({"notice", "21", "明天有雨"});
  Until("text:明天有雨");
  Wait(3.5);
  sim().cloud().ForgetRequests();
  sim().Command({"phone", "notice", "{不是JSON"});
  Wait(1);
  EXPECT_TRUE(sim().cloud().Requests("getNoticeDetail").empty());
  EXPECT_EQ(Top(), "CModuleMainIndex");

  sim().Command(
      {"phone", "notice", R"({"_id": "notice-3", "id": 22, "type": 22, "title": "门窗传感器告警"})"});
  UntilScreen(screen::CModuleMessageInfoView);
  EXPECT_EQ(TextOf("titleText"), "门窗传感器告警");
  EXPECT_EQ(TextOf("contentText"), "主卧窗户在布防时段被打开，请确认家中安全。");
}

// A detail that leaves out its own id still marks the opened notice read.
TEST_F(PushNotices, TheOpenedNoticeIsMarkedReadWhateverItsDetailHolds) {
  SignIn();
  sim().cloud().Override("getNoticeDetail",
                         JsonObject{{"code", 200}, {"data", JsonObject{{"title", "门窗传感器告警"}}}});
  sim().Command(
      {"phone", "notice", R"({"_id": "notice-3", "id": 22, "type": 22, "title": "门窗传感器告警"})"});
  UntilScreen(screen::CModuleMessageInfoView);
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("setNoticeRead"), "noticeId"), "notice-3");
}

TEST_F(PushNotices, ANoticeThatIsGoneOpensNothing) {
  SignIn();
  sim().Command({"phone", "notice", R"({"_id": "gone+1&x=2", "id": 23, "type": 23, "title": "新闻"})"});
  Wait(1);
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("getNoticeDetail"), "noticeId"), "gone+1&x=2");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

}  // namespace
}  // namespace domovane
