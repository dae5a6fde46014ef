// The message centre: the notices as a timeline, paged by pulling, marked read, deleted, and one in full.
#include "account/model/messages.h"
#include "account/screens/timeline.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/unreaders.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/ui/ui.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using MessageCentre = Journey;

void OpenMessages(Journey& journey) {
  journey.Tap("topbar_left");
  journey.Tap("messageButton");
}

// Drags the list to its end and beyond, until it asks for more.
void PullUp(Journey& journey, sim::Simulator& sim) {
  const std::size_t asked = sim.cloud().Requests("getNoticeList").size();
  for (int i = 0; i < 3 && sim.cloud().Requests("getNoticeList").size() == asked; ++i)
    journey.Drag("list", 0, -3000);
}

// Whether the pull-up indicator turns, though it has slid out of view.
std::string FooterPage() {
  return Screens::View(screen::CModuleMessageView)->Child<ui::List>("list").footer()->controller("c1").page();
}

std::vector<int> HasRead() {
  std::vector<int> marks;
  for (const MessagePtr& notice : CDataMessageView::o().GetMsgData()) marks.push_back(notice->hasRead);
  return marks;
}

TEST(TimelineShape, JoinsRowsOfOneDay) {
  const DateTime day(2026, 12, 28, 10, 0);
  const TimelineShape alone = ShapeOf(day, std::nullopt, std::nullopt, false);
  EXPECT_TRUE(alone.dateText && alone.lineTopShort && alone.pointTopUp && alone.lineBottomShort);
  EXPECT_FALSE(alone.lineTopLong || alone.lineBottomLong);
  EXPECT_EQ(alone.spacer, 20);
  EXPECT_FALSE(ShapeOf(day, std::nullopt, std::nullopt, true).pointTopUp);

  const TimelineShape upper = ShapeOf(day, std::nullopt, day.AddMillis(-DateTime::kHour), false);
  EXPECT_TRUE(upper.lineBottomLong);
  EXPECT_FALSE(upper.lineBottomShort || upper.pointBottomDown);
  EXPECT_EQ(upper.spacer, 0);
  const TimelineShape lower = ShapeOf(day.AddMillis(-DateTime::kHour), day, day.AddDays(-1), false);
  EXPECT_FALSE(lower.dateText || lower.lineTopShort);
  EXPECT_TRUE(lower.lineTopLong && lower.lineBottomShort);
}

TEST(NoticeTime, ReadsWhatItCanAndElseIsTheEarliestDate) {
  EXPECT_EQ(ReadNoticeTime("2026-12-28 10:20:05").Format("MM-dd HH:mm"), "12-28 10:20");
  EXPECT_EQ(ReadNoticeTime("03-31 22:10").Format("MM-dd HH:mm"), "03-31 22:10");
  EXPECT_EQ(ReadNoticeTime("昨天").Format("MM-dd HH:mm"), "01-01 00:00");
}

TEST_F(MessageCentre, PagesTheTimelineAndEndsAtAShortPage) {
  SignIn();
  Tap("topbar_left");
  EXPECT_EQ(TextOf("messageCount"), "5");
  Wait(0.5);
  Shot("CModuleMainIndex-unread");
  Tap("messageButton");
  EXPECT_EQ(Top(), "CModuleMessageView");
  EXPECT_EQ(sim().cloud().LastRequest("getNoticeList"), (JsonObject{{"page", 1}, {"pageSize", 10}}));
  ASSERT_EQ(CDataMessageView::o().GetMsgData().size(), 10u);

  PullUp(*this, sim());
  EXPECT_EQ(json::Int(sim().cloud().LastRequest("getNoticeList"), "page"), 2);
  EXPECT_EQ(CDataMessageView::o().GetMsgData().size(), 14u);
  Shot("CModuleMessageView-more");
  sim().cloud().ForgetRequests();
  Drag("list", 0, -3000);
  EXPECT_TRUE(sim().cloud().Requests("getNoticeList").empty());
  EXPECT_EQ(FooterPage(), "pull");
}

// A card holds its whole text, however many lines it takes, and the day stands clear of the dot. A long
// summary makes the card grow; one a few times longer ends in an ellipsis rather than leave the card.
TEST_F(MessageCentre, ACardHoldsItsTextAndTheDayStandsClearOfTheDot) {
  SignIn();
  std::string endless;
  for (int i = 0; i < 60; ++i) endless += "很长的消息";
  JsonArray notices;
  for (const std::string& summary :
       {std::string("一行"), std::string("主卧窗户在布防时段被打开，请确认家中安全。"),
        std::string("一楼主控断开 12 分钟后重新连接，请确认网线与电源，若多次断开请联系安装人员检修。"),
        endless}) {
    notices.push_back(JsonObject{{"_id", std::to_string(notices.size())},
                                 {"addTime", "2026-12-28 10:20:05"},
                                 {"title", "门窗传感器告警"},
                                 {"summary", summary}});
  }
  sim().cloud().Override("getNoticeList", JsonObject{{"code", 200}, {"data", notices}});
  OpenMessages(*this);
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const std::string at = "list/" + std::to_string(row) + "/";
    const auto card = Journey::Find(at + "card");
    const auto text = Journey::Find(at + "card/contentText");
    ASSERT_TRUE(card && text);
    EXPECT_LE(text->rect.y + text->rect.height, card->rect.y + card->rect.height - 16);
    EXPECT_GE(card->rect.height, 152);
  }
  const auto date = Journey::Find("list/0/dateText");
  const auto dot = Journey::Find("list/0/circleLayout");
  ASSERT_TRUE(date && dot);
  EXPECT_LT(date->rect.x + date->rect.width, dot->rect.x);
  Shot("CModuleMessageView-long");
}

TEST_F(MessageCentre, AFailedPageIsAskedForAgainAndLetsGoOfThePull) {
  SignIn();
  OpenMessages(*this);
  sim().cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getNoticeList", .once = true});
  PullUp(*this, sim());
  EXPECT_EQ(CDataMessageView::o().GetMsgData().size(), 10u);
  EXPECT_EQ(FooterPage(), "pull");
  PullUp(*this, sim());
  EXPECT_EQ(json::Int(sim().cloud().LastRequest("getNoticeList"), "page"), 2);
  EXPECT_EQ(CDataMessageView::o().GetMsgData().size(), 14u);
}

TEST_F(MessageCentre, MarksChosenNoticesReadThenAllOfThem) {
  SignIn();
  OpenMessages(*this);
  EXPECT_EQ(HasRead(), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
  Tap("btn_edit");
  EXPECT_FALSE(Shows("btn_read"));
  TapRow("list", 1);
  TapRow("list", 3);
  Shot("CModuleMessageView-editing");
  Tap("btn_read");
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("setNoticeRead"), "noticeId"), "notice-2,notice-4");
  EXPECT_EQ(HasRead(), (std::vector<int>{0, 1, 0, 1, 0, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(Shows("btn_edit"));

  Tap("btn_edit");
  Tap("btn_allRead");
  EXPECT_EQ(sim().cloud().LastRequest("setNoticeRead"), (JsonObject{{"all", 1}}));
  EXPECT_EQ(HasRead(), std::vector<int>(10, 1));
  EXPECT_EQ(CDataMessageView::o().newCount().count, 0);
}

TEST_F(MessageCentre, DeletesTheChosenAndRejoinsTheDays) {
  SignIn();
  OpenMessages(*this);
  const double height = Journey::Find("list")->rect.height;
  Tap("btn_edit");
  TapRow("list", 0);
  TapRow("list", 1);
  Tap("btn_delete");
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("deleteNotice"), "noticeId"), "notice-1,notice-2");
  const auto& notices = CDataMessageView::o().GetMsgData();
  ASSERT_EQ(notices.size(), 8u);
  EXPECT_EQ(notices[0]->_id, "notice-3");
  EXPECT_FALSE(notices[0]->lastTime);
  EXPECT_EQ(notices[0]->nextTime, notices[1]->addTime);
  EXPECT_EQ(Journey::Find("list")->rect.height, height);

  sim().cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "deleteNotice", .code = 500, .text = "删除失败"});
  Tap("btn_edit");
  TapRow("list", 0);
  Tap("btn_delete");
  EXPECT_TRUE(Shows("text:删除失败"));
  EXPECT_EQ(notices.size(), 8u);
  EXPECT_TRUE(Shows("btn_edit"));
}

// A delete carries the notices ticked on screen and nothing else, not the notice opened from a push before
// the list was shown.
TEST_F(MessageCentre, ADeleteSendsOnlyWhatIsTickedOnScreen) {
  SignIn();
  sim().Command({"notice", "22", "卫生间浴霸已关闭"});
  Tap("openButton");
  UntilScreen(screen::CModuleMessageInfoView);
  const std::string pushed = json::Text(sim().cloud().LastRequest("setNoticeRead"), "noticeId");
  Tap("back_btn");

  OpenMessages(*this);
  const auto& notices = CDataMessageView::o().GetMsgData();
  ASSERT_EQ(notices[0]->_id, pushed);
  Tap("btn_edit");
  EXPECT_FALSE(Shows("btn_read"));
  TapRow("list", 1);
  Tap("btn_delete");
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("deleteNotice"), "noticeId"), "notice-1");
  ASSERT_EQ(notices.size(), 9u);
  EXPECT_EQ(notices[0]->_id, pushed);
  EXPECT_EQ(notices[1]->_id, "notice-2");
}

// A slow server outlasts the busy indicator: a second tap on delete or read sends nothing more, and an answer
// that comes after edit mode was left still takes the notices that were sent out of the list, or marks them.
TEST_F(MessageCentre, ADeleteOrAReadMarkOnItsWayGoesOnceAndActsOnWhatWasSent) {
  SignIn();
  OpenMessages(*this);
  const auto& notices = CDataMessageView::o().GetMsgData();
  for (const auto& [route, button] :
       {std::pair{"deleteNotice", "btn_delete"}, {"setNoticeRead", "btn_read"}}) {
    SCOPED_TRACE(route);
    cloud().ForgetRequests();
    Tap("btn_edit");
    TapRow("list", 0);
    DelayOnce(route, 8);
    Tap(button);
    Wait(6);
    Tap(button);
    Tap("btn_done");
    Wait(4);
    EXPECT_EQ(cloud().Requests(route).size(), 1U);
    EXPECT_TRUE(Shows("btn_edit"));
  }
  ASSERT_EQ(notices.size(), 9u);
  EXPECT_EQ(notices[0]->_id, "notice-2");
  EXPECT_EQ(HasRead(), (std::vector<int>{1, 0, 0, 0, 1, 1, 1, 1, 1}));
}

// A reload that comes, the server being slow, while notices are ticked leaves none ticked, and the edit bar
// says so: nothing to delete or mark, and the all-read key back.
TEST_F(MessageCentre, AReloadInEditModeLeavesNothingTickedAndTheBarFollows) {
  SignIn();
  OpenMessages(*this);
  cloud().ForgetRequests();
  DelayOnce("getNoticeList", 8);
  Drag("list", 0, 3000);
  ASSERT_EQ(cloud().Requests("getNoticeList").size(), 1U);
  Wait(6);
  Tap("btn_edit");
  TapRow("list", 1);
  EXPECT_TRUE(Shows("btn_read"));
  Wait(3);
  EXPECT_TRUE(CDataMessageView::o().selectedIds().empty());
  EXPECT_FALSE(Shows("btn_read"));
  EXPECT_TRUE(Shows("btn_allRead"));
  EXPECT_TRUE(Shows("btn_done"));
  Shot("CModuleMessageView-reloadedWhileEditing");
}

TEST_F(MessageCentre, OpensANoticeInFullAndMarksItRead) {
  SignIn();
  OpenMessages(*this);
  TapRow("list", 0);
  EXPECT_EQ(Top(), "CModuleMessageInfoView");
  EXPECT_EQ(TextOf("titleText"), "暴雨蓝色预警");
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("setNoticeRead"), "noticeId"), "notice-1");
  Tap("back_btn");
  EXPECT_EQ(CDataMessageView::o().GetMsgData()[0]->hasRead, 1);
  EXPECT_FALSE(Shows("btn_done"));
}

TEST_F(MessageCentre, AListWithMissingFieldsShowsWhatItHas) {
  SignIn();
  sim().cloud().Override(
      "getNoticeList", JsonObject{{"code", 200},
                                  {"data", JsonArray{JsonObject{{"_id", "a"}, {"addTime", "不是日期"}},
                                                     JsonObject{{"_id", "b"}, {"content", "只有正文"}}, 7}}});
  OpenMessages(*this);
  const auto& notices = CDataMessageView::o().GetMsgData();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0]->title, "");
  EXPECT_EQ(notices[1]->getSummary(), "只有正文");
  EXPECT_TRUE(Shows("text:只有正文"));
  EXPECT_TRUE(Shows("text:01-01"));
}

// The notices held for one account go with it: the next one, whose first page fails, sees none of them.
TEST_F(MessageCentre, TheNextAccountNeverSeesTheNoticesOfTheLast) {
  SignIn();
  OpenMessages(*this);
  ASSERT_EQ(CDataMessageView::o().GetMsgData().size(), 10u);
  Tap("back_btn");
  if (!Shows("logout")) Tap("topbar_left");
  Tap("logout");
  UntilScreen(screen::CModuleLogin);

  sim().cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getNoticeList"});
  sim().cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getNoticeNotReadCount"});
  SubmitLogin(sim::demo::kFamilyMobile, sim::demo::kFamilyPassword);
  UntilScreen(screen::CModuleMainIndex);
  Tap("topbar_left");
  EXPECT_FALSE(Shows("messageCount"));
  Tap("messageButton");
  EXPECT_EQ(Top(), "CModuleMessageView");
  EXPECT_TRUE(CDataMessageView::o().GetMsgData().empty());
  EXPECT_FALSE(Shows("text:暴雨蓝色预警"));
  EXPECT_EQ(CDataMessageView::o().newCount().count, 0);
}

TEST_F(MessageCentre, AnEmptyListSaysSo) {
  SignIn();
  sim().cloud().Override("getNoticeList", JsonObject{{"code", 200}, {"data", JsonArray()}});
  OpenMessages(*this);
  EXPECT_TRUE(Shows("text:暂无消息"));
  Shot("CModuleMessageView-empty");
}

TEST_F(MessageCentre, TheGreenPointFollowsTheFlagsOfTheAccountAndTheCurrentHome) {
  SignIn();
  std::vector<bool> answers;
  CEventBus::o().AddEventListener(
      CDataConsts::KDataHasGreenPoint,
      Bind([&answers](const EventContext& event) { answers.push_back(event.Data<bool>()); }));
  CDataUnreaders& unreaders = CDataUnreaders::o();
  const std::string here = CDataMainData::o().currentHomeId();
  // Each change is answered, whether or not the answer changes; a home's flag counts only while it is the
  // current home, and a flag of the account wins over any number of the homes' that are down.
  unreaders.SetGreenPointVisible("notices", 0);
  unreaders.SetGreenPointVisibleWithHomeId("timers", "another-home", 2);
  unreaders.SetGreenPointVisibleWithHomeId("timers", here, 2);
  unreaders.SetGreenPointVisibleWithHomeId("timers", here, 0);
  unreaders.SetGreenPointVisible("news", 3);
  unreaders.SetGreenPointVisibleWithHomeId("scenes", here, 0);
  unreaders.SetGreenPointVisible("news", 0);
  unreaders.GetIfShowPoint();
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, true, true, false, false}));
  EXPECT_FALSE(Shows("topbar_left/greenPoint"));
}

}  // namespace
}  // namespace domovane
