// The estate services against the estate web server of the simulator: the session, the main page, the
// notices and parcels, the merchants, the feedback with photos and its threads.
#include "estate/model/estate.h"
#include "account/model/auth.h"
#include "base/date_time.h"
#include "base/text.h"
#include "bridge/consts.h"
#include "framework/consts/data_consts.h"
#include "framework/view/scene.h"
#include "navigation/account.h"
#include "navigation/estate.h"
#include "platform/ui/ui.h"
#include "sim/estate/estate_server.h"
#include "sim/phone/phone.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using sim::demo::kMobile;
using sim::demo::kPassword;
using testing::ElementsAre;

class Estate : public Journey {
 protected:
  sim::EstateServer& estate() { return sim().Get<sim::EstateServer>(); }

  // As a reviewer of an estate edition sees the app: its first page is the estate's.
  void OpenAsReviewer(std::string_view edition = "dabrine") {
    Start({{"PACKAGE_NAME", edition}, {"IS_APPSTORE_REWVIEW", true}});
    SubmitLogin(kMobile, kPassword);
    At(screen::CModuleEstateMainView);
    ASSERT_TRUE(WaitFor([] { return DModelEstateMainInfo::o().temToken().has_value(); }));
  }

  void OpenService(std::string_view name, const AnyScreenId& id) {
    Tap("text:" + std::string(name));
    At(id);
  }

  // Waits for the screen, whose lists the checks below then read.
  void At(const AnyScreenId& id) {
    UntilScreen(id);
    _screen = &id;
  }

  ui::List& ListOf(std::string_view name) { return Screens::View(*_screen)->Child<ui::List>(name); }

  // Pulls the list up past its end, where it asks for more.
  void PullUp(std::string_view list) {
    for (int i = 0; i < 4; ++i) Drag(list, 0, -900);
  }

  int Rows(std::string_view list) { return ListOf(list).count(); }

  std::string Token() const { return *DModelEstateMainInfo::o().temToken(); }

 private:
  const AnyScreenId* _screen = &screen::CModuleEstateMainView;
};

// A row's day lines, in UTC+8: its own day and time, and the days of the rows beside it.
TEST(EstateDateLines, NameEachRowsDayAndItsNeighbours) {
  const std::int64_t day = DateTime::kDay;
  std::vector<DModelEstateAnswerInfo> rows(3);
  rows[0].addTime = 0;                                       // 1970-01-01 08:00 in UTC+8
  rows[1].addTime = 15 * DateTime::kHour;                    // 23:00 the same day
  rows[2].addTime = 16 * DateTime::kHour + 40 * day + 1000;  // the next day, 40 days on
  DeriveDateLines(rows);
  EXPECT_EQ(rows[0].nowDate, "01月01日");
  EXPECT_EQ(rows[0].nowTime, "08:00");
  EXPECT_EQ(rows[0].lastDate, "");
  EXPECT_EQ(rows[0].nextDate, "01月01日");
  EXPECT_EQ(rows[1].nowTime, "23:00");
  EXPECT_EQ(rows[1].lastDate, rows[1].nowDate);
  EXPECT_EQ(rows[1].nextDate, "02月11日");
  EXPECT_EQ(rows[2].nowDate, "02月11日");
  EXPECT_EQ(rows[2].nowTime, "00:00");
  EXPECT_EQ(rows[2].nextDate, "");
}

class EstateEditions : public Estate, public testing::WithParamInterface<const char*> {};

TEST_P(EstateEditions, AReviewerLandsOnTheEstateWithItsSession) {
  OpenAsReviewer(GetParam());
  const JsonObject login = estate().LastRequest("login.do");
  EXPECT_EQ(json::Text(login, "userName"), kMobile);
  EXPECT_EQ(json::Text(login, "passWord"), kPassword);
  EXPECT_EQ(json::Text(estate().LastRequest("findpropertyinfo.do"), "floorId"), sim::kEstateCommunity);
  EXPECT_EQ(Rows("tableview"), 5);
  for (const std::string& line : log()) EXPECT_FALSE(text::Contains(line, kPassword)) << line;
}

INSTANTIATE_TEST_SUITE_P(, EstateEditions, testing::Values("brenu", "dabrine", "ruvello", "backup"));

TEST_F(Estate, TheMainPageShowsTheCompanyAndCallsIt) {
  OpenAsReviewer();
  EXPECT_TRUE(WaitFor([] { return TextOf("com_head/estate_title") == "湖畔花园物业服务中心"; }));
  EXPECT_EQ(TextOf("com_head/title"), "体验之家");
  Tap("btn_left");
  EXPECT_THAT(sim().Get<sim::Phone>().openedUrls(), ElementsAre("tel:0573-82100000"));
}

TEST_F(Estate, WithoutTheCompanysNumberTheCallKeyOnlySaysSo) {
  estate().Override("findpropertyinfo.do", JsonObject{{"code", 500}, {"codetxt", "没有该小区的物业信息"}});
  OpenAsReviewer();
  Tap("btn_left");
  EXPECT_TRUE(Shows("text:没有查到物业号码!"));
  EXPECT_TRUE(sim().Get<sim::Phone>().openedUrls().empty());
  EXPECT_EQ(TextOf("com_head/estate_title"), "物业服务中心");
}

// Every list request carries both sessions; a user who leaves takes the estate's session and rows along.
TEST_F(Estate, RequestsCarryTheSessionAndLogoutForgetsIt) {
  OpenAsReviewer();
  OpenService("社区公告", screen::CModuleEstateCommunityReportView);
  const JsonObject first = estate().LastRequest("user/findinforms.do");
  std::vector<std::string> keys;
  for (const auto& field : first) keys.emplace_back(field.key());
  EXPECT_THAT(keys, ElementsAre("pageNum", "pageSize", "temToken", "token", "floorId", "homeNumber",
                                "surName", "type", "expireTpye"));
  EXPECT_EQ(json::Text(first, "temToken"), Token());
  EXPECT_EQ(json::Text(first, "pageNum"), "1");
  EXPECT_EQ(json::Text(first, "pageSize"), "10");
  EXPECT_EQ(json::Text(first, "homeNumber"), "101");
  ASSERT_EQ(CDataEstateCommunityReport::o().GetMsgData().size(), 10U);

  Broadcast(CDataConsts::KDataUserLoginOut);
  Wait(1);
  EXPECT_FALSE(DModelEstateMainInfo::o().temToken());
  EXPECT_FALSE(CDataEstateMainData::o().estateInfo());
  EXPECT_TRUE(CDataEstateCommunityReport::o().GetMsgData().empty());
}

// The estate logs in again after each login to the cloud. One that is refused keeps the token of the last
// good one, which the estate server still takes.
TEST_F(Estate, ARefusedLoginKeepsTheLastGoodToken) {
  SignIn();
  Open(screen::CModuleEstateMyExpressView);
  At(screen::CModuleEstateMyExpressView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 4; }));
  const std::string token = Token();

  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "login.do", .code = 401, .text = "账号或密码错误"});
  cloud().DropConnections();  // The app signs in to the cloud again, and so to the estate.
  ASSERT_TRUE(WaitFor([&] { return estate().Requests("login.do").size() == 2; }));
  Wait(1);
  EXPECT_EQ(DModelEstateMainInfo::o().temToken().value_or(""), token);

  Drag("tableview", 0, 600);
  ASSERT_TRUE(WaitFor([&] { return estate().Requests("user/findmyexpresses.do").size() == 2; }));
  EXPECT_EQ(json::Text(estate().LastRequest("user/findmyexpresses.do"), "temToken"), token);
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 4; }));
  EXPECT_FALSE(Shows("text:暂无快递"));
}

// Until a login has succeeded the lists go without a token; the server's word for an unknown session has the
// app log in again, and the next pull comes with the session.
TEST_F(Estate, WithoutATokenTheListsGoBareAndAnUnknownSessionLogsInAgain) {
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse,
                        .route = "login.do",
                        .once = true,
                        .code = 401,
                        .text = "账号或密码错误"});
  SignIn();
  Open(screen::CModuleEstateMyExpressView);
  At(screen::CModuleEstateMyExpressView);
  ASSERT_TRUE(WaitFor([&] { return !estate().Requests("user/findmyexpresses.do").empty(); }));
  const JsonObject request = estate().LastRequest("user/findmyexpresses.do");
  EXPECT_FALSE(request.contains("temToken"));
  EXPECT_TRUE(request.contains("token"));
  EXPECT_TRUE(Shows("text:暂无快递"));
  EXPECT_TRUE(WaitFor([&] { return estate().Requests("login.do").size() == 2; }));
  ASSERT_TRUE(WaitFor([] { return DModelEstateMainInfo::o().temToken().has_value(); }));

  Drag("tableview", 0, 600);  // Pulled down, it reloads, now with the session.
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 4; }));
  EXPECT_EQ(json::Text(estate().LastRequest("user/findmyexpresses.do"), "temToken"), Token());
  EXPECT_TRUE(Shows("text:待取件"));
  EXPECT_TRUE(Shows("text:已签收"));
  Shot("CModuleEstateMyExpressView-rows");
}

// A logout while the estate's login is on its way: its late answer is the last user's, and the next user's
// requests never carry that token, nor see what the last user wrote.
TEST_F(Estate, ALoginAnsweredAfterALogoutIsNotTheNextUsers) {
  DelayOnce("login.do", 6);
  Start({{"PACKAGE_NAME", "dabrine"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin(kMobile, kPassword);
  At(screen::CModuleEstateMainView);
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  SubmitLogin("13711112222", "另一个人");
  At(screen::CModuleEstateMainView);
  ASSERT_TRUE(WaitFor([] { return DModelEstateMainInfo::o().temToken().has_value(); }));
  const std::string token = Token();
  Wait(6);  // The first user's login answers now.
  EXPECT_EQ(Token(), token);
  estate().Feedbacks("13711112222").clear();  // What this user wrote: nothing yet.

  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  Tap("com_record");
  At(screen::CModuleEstateMyAnswerView);
  ASSERT_TRUE(WaitFor([&] { return !estate().Requests("user/findfeedbacks.do").empty(); }));
  EXPECT_EQ(json::Text(estate().LastRequest("user/findfeedbacks.do"), "temToken"), token);
  Wait(1);
  EXPECT_EQ(Rows("tableview"), 0);
}

// The review's login takes any account, and so does the estate's: whoever it takes sees the community's
// notices, parcels and merchants, and a history of feedback.
TEST_F(Estate, AnyAccountThatTheEstateTakesSeesTheCommunity) {
  Start({{"PACKAGE_NAME", "dabrine"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin("13711112222", "随便什么");
  At(screen::CModuleEstateMainView);
  ASSERT_TRUE(WaitFor([] { return DModelEstateMainInfo::o().temToken().has_value(); }));
  EXPECT_TRUE(WaitFor([] { return TextOf("com_head/estate_title") == "湖畔花园物业服务中心"; }));
  struct Service {
    std::string_view name;
    const AnyScreenId& screen;
    std::string_view list;
    int rows;
  };
  const Service services[] = {{"社区公告", screen::CModuleEstateCommunityReportView, "tableview", 10},
                              {"我的快递", screen::CModuleEstateMyExpressView, "tableview", 4},
                              {"维修服务", screen::CModuleEstateMaintainView, "list", 10},
                              {"家政服务", screen::CModuleEstateFamilyServiceView, "tableView", 5}};
  for (const Service& service : services) {
    OpenService(service.name, service.screen);
    EXPECT_TRUE(WaitFor([&] { return Rows(service.list) == service.rows; })) << service.name;
    Back();
    At(screen::CModuleEstateMainView);
  }
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  Tap("com_record");
  At(screen::CModuleEstateMyAnswerView);
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 2; }));
}

// A page that nothing leads to opens the session itself, and its first request waits for the estate's login.
TEST_F(Estate, APageOpenedByIdWaitsForTheEstatesLogin) {
  SignIn();
  EXPECT_TRUE(estate().Requests("login.do").empty());
  Open(screen::CModuleEstateMyAnswerView);
  At(screen::CModuleEstateMyAnswerView);
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 2; }));
  EXPECT_EQ(estate().Requests("login.do").size(), 1U);
  EXPECT_EQ(json::Text(estate().LastRequest("user/findfeedbacks.do"), "temToken"), Token());
  EXPECT_EQ(json::Text(estate().LastRequest("user/findfeedbacks.do"), "token"), CDataAuth::o().token());
}

TEST_F(Estate, NoticesComeAPageAtATimeAndHangOnTheirDays) {
  OpenAsReviewer();
  OpenService("社区公告", screen::CModuleEstateCommunityReportView);
  EXPECT_EQ(Rows("tableview"), 10);
  EXPECT_TRUE(Shows("text:小区停水通知"));
  // The first two are of one day, which only the first names.
  ui::List& list = ListOf("tableview");
  EXPECT_EQ(list.RowAt(0)->text("dateText"), "12月27日");
  EXPECT_TRUE(list.RowAt(0)->Child<ui::Component>("dateText").visible());
  EXPECT_FALSE(list.RowAt(1)->Child<ui::Component>("dateText").visible());
  EXPECT_TRUE(list.RowAt(0)->Child<ui::Component>("lineBottomLong").visible());

  // A page that fails is asked for again at the next pull, so that none of its rows is skipped.
  estate().Override("user/findinforms.do", JsonObject{{"code", 500}, {"codetxt", "服务器繁忙"}});
  PullUp("tableview");
  ASSERT_TRUE(WaitFor([&] { return estate().Requests("user/findinforms.do").size() >= 2; }));
  Wait(1);
  EXPECT_EQ(Rows("tableview"), 10);
  estate().Override("user/findinforms.do", std::nullopt);
  PullUp("tableview");
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 12; }));
  EXPECT_EQ(json::Text(estate().LastRequest("user/findinforms.do"), "pageNum"), "2");
  // A short page ended the list: pulling again asks for nothing.
  const std::size_t asked = estate().Requests("user/findinforms.do").size();
  PullUp("tableview");
  EXPECT_EQ(estate().Requests("user/findinforms.do").size(), asked);
  EXPECT_FALSE(CDataEstateCommunityReport::o().isMore());
}

// Down, slow, or answering without a page: the list says it is empty and the pull lets go.
TEST_F(Estate, AServerThatFailsLeavesAnEmptyListAndNoTurningEdge) {
  OpenAsReviewer();
  estate().Override("user/findinforms.do", JsonObject{{"code", 200}, {"data", JsonObject{}}});
  OpenService("社区公告", screen::CModuleEstateCommunityReportView);
  EXPECT_TRUE(Shows("text:暂无公告"));
  EXPECT_FALSE(CDataEstateCommunityReport::o().isMore());
  estate().Override("user/findinforms.do", std::nullopt);
  Shot("CModuleEstateCommunityReportView-empty");

  Drag("tableview", 0, 600);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 10; }));

  // A reload that fails shows no rows from before it, and the pull lets go.
  estate().SetReachable(false);
  Drag("tableview", 0, 600);
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 0; }, 10));
  EXPECT_TRUE(Shows("text:暂无公告"));
  EXPECT_EQ(ListOf("tableview").header()->controller("c1").page(), "pull");
  estate().SetReachable(true);

  estate().SetDelay(3);
  Drag("tableview", 0, 600);
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 10; }, 10));
}

TEST_F(Estate, MaintenanceMerchantsPageAndOpenWithTheirPictures) {
  OpenAsReviewer();
  OpenService("维修服务", screen::CModuleEstateMaintainView);
  EXPECT_EQ(json::Text(estate().LastRequest("findpropertyservices.do"), "type"), "1");
  ASSERT_EQ(Rows("list"), 10);
  ui::List& list = ListOf("list");
  EXPECT_TRUE(list.RowAt(0)->Child<ui::Component>("brand_mark").visible());
  EXPECT_FALSE(list.RowAt(1)->Child<ui::Component>("brand_mark").visible());
  // An empty label keeps its place unseen.
  ui::List& tags = list.RowAt(2)->Child<ui::List>("tagList");
  ASSERT_EQ(tags.count(), 2);
  EXPECT_EQ(json::AsNumber(tags.RowAt(1)->Child<ui::Component>("board").Get("opacity")), 0);
  EXPECT_EQ(json::AsNumber(tags.RowAt(0)->Child<ui::Component>("board").Get("opacity")), 1);

  PullUp("list");
  ASSERT_TRUE(WaitFor([&] { return Rows("list") == 11; }));

  TapRow("list", 0);
  At(screen::CModuleEstateMerchantryDetailView);
  EXPECT_EQ(TextOf("text_name"), "安家水电维修");
  EXPECT_EQ(Rows("list"), 2);
  Tap("btn_call");
  EXPECT_THAT(sim().Get<sim::Phone>().openedUrls(), ElementsAre("tel:0573-82110001"));
  EXPECT_EQ(TextOf("content/number"), "0573-82110001");  // in the phone's dialler
  Shot("CModuleEstateMerchantryDetailView-dial");
  Tap("cancelButton");  // back to the app
  Back();
  At(screen::CModuleEstateMaintainView);
  TapRow("list", 6);  // It gave no number.
  At(screen::CModuleEstateMerchantryDetailView);
  Tap("btn_call");
  EXPECT_TRUE(Shows("text:没有商家电话信息!"));
  EXPECT_EQ(sim().Get<sim::Phone>().openedUrls().size(), 1U);
}

TEST_F(Estate, FamilyServicesListTheServersTabsAndStartAtAllAgain) {
  OpenAsReviewer();
  OpenService("家政服务", screen::CModuleEstateFamilyServiceView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableViewHD") == 4; }));
  std::vector<std::string> keys;
  for (const auto& field : estate().LastRequest("findpropertyservicetypes.do"))
    keys.emplace_back(field.key());
  EXPECT_THAT(keys, ElementsAre("temToken", "token", "type"));
  EXPECT_EQ(Rows("tableView"), 5);
  EXPECT_FALSE(estate().LastRequest("findpropertyservices.do").contains("code"));
  EXPECT_EQ(ListOf("tableViewHD").selectedIndex(), 0);

  Tap("text=干洗");
  ASSERT_TRUE(WaitFor([&] { return Rows("tableView") == 2; }));
  EXPECT_EQ(json::Text(estate().LastRequest("findpropertyservices.do"), "code"), "2");
  EXPECT_TRUE(Shows("text:洁衣坊干洗"));
  Shot("CModuleEstateFamilyServiceView-tab");
  const std::size_t asked = estate().Requests("findpropertyservices.do").size();
  Tap("text=全部");  // Shown from what came before.
  EXPECT_EQ(Rows("tableView"), 5);
  EXPECT_EQ(estate().Requests("findpropertyservices.do").size(), asked);

  // Left by its back button or by the phone's, the page comes back on "全部".
  for (const bool phonesKey : {false, true}) {
    Tap("text=干洗");
    ASSERT_TRUE(WaitFor([&] { return Rows("tableView") == 2; }));
    phonesKey ? Back() : Tap("backbtn");
    At(screen::CModuleEstateMainView);
    OpenService("家政服务", screen::CModuleEstateFamilyServiceView);
    EXPECT_EQ(CDataEstateFamilyService::o().currentType().code, CDataEstateFamilyService::allCode);
    EXPECT_EQ(ListOf("tableViewHD").selectedIndex(), 0);
    EXPECT_TRUE(WaitFor([&] { return Rows("tableView") == 5; })) << phonesKey;
  }
}

TEST_F(Estate, FeedbackGoesWithItsPhotosAndOpensTheHistory) {
  OpenAsReviewer();
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  EXPECT_EQ(TextOf("text_page_title"), "报修反馈");  // this edition's name for it
  Tap("com_send");
  EXPECT_TRUE(Shows("text:反馈内容不能为空!"));
  EXPECT_TRUE(estate().Requests("addfeeback.do").empty());

  Tap("com_addpic");
  Tap("btnPick");
  ASSERT_TRUE(WaitFor([] {
    const auto& slots = CDataEstateAnswer::o().listPic();
    return slots.size() == 2 && slots[0].flag == DModelEstateAddPic::FLAG_ADDPIC_UPLOADSUCCESS;
  }));
  EXPECT_EQ(cloud().Requests("upload").size(), 1U);
  Type("input", "东门的路灯不亮了");
  Wait(3);  // The toast goes before the page is pictured.
  Shot("CmoduleEstateAnswerView-photo");
  Tap("com_send");
  At(screen::CModuleEstateMyAnswerView);
  const JsonObject sent = estate().LastRequest("user/property/addfeeback.do");
  EXPECT_EQ(json::Text(sent, "content"), "东门的路灯不亮了");
  EXPECT_TRUE(text::Contains(json::Text(sent, "imgPaths"), "/images/"));
  EXPECT_EQ(json::Text(sent, "source"), "APP");
  EXPECT_EQ(json::Text(sent, "floorId"), sim::kEstateCommunity);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 3; }));
  EXPECT_TRUE(Shows("text:东门的路灯不亮了"));
  // Its thread shows the photo that went with it, and waits for the company's answer.
  TapRow("tableview", 0);
  At(screen::CModuleEstateAnswerDetailView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 2; }));
  ui::List& pictures = ListOf("tableview").RowAt(0)->Child<ui::List>("tableview");
  ASSERT_EQ(pictures.count(), 1);
  EXPECT_FALSE(pictures.RowAt(0)->Child<ui::Component>("com_addpic").visible());
  EXPECT_FALSE(Shows("btn_reply"));
  Wait(3);  // The toasts go before the thread is pictured.
  Shot("CModuleEstateAnswerDetailView-photo");
  Back();
  At(screen::CModuleEstateMyAnswerView);
  // The history took the feedback page's place.
  Back();
  At(screen::CModuleEstateMainView);
}

TEST_F(Estate, AFailedSendSaysSoAndKeepsTheText) {
  OpenAsReviewer();
  estate().Override("user/property/addfeeback.do", JsonObject{{"code", 500}, {"codetxt", "服务器繁忙"}});
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  Type("input", "电梯异响");
  Tap("com_send");
  EXPECT_TRUE(Shows("text:反馈提交失败"));
  EXPECT_EQ(Top(), "CmoduleEstateAnswerView");
  EXPECT_EQ(TextOf("input"), "电梯异响");
  // The history takes the page's place.
  Tap("com_record");
  At(screen::CModuleEstateMyAnswerView);
  Back();
  At(screen::CModuleEstateMainView);
}

// A slow server outlasts the busy indicator; a second tap meanwhile files nothing more, and once the answer
// has come the page can send again.
TEST_F(Estate, ASecondTapWhileAFeedbackGoesFilesItOnce) {
  OpenAsReviewer();
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  DelayOnce("user/property/addfeeback.do", 12);
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "user/property/addfeeback.do", .once = true});
  Type("input", "地库照明太暗");
  Tap("com_send");
  EXPECT_TRUE(Shows("text:反馈提交失败"));
  Tap("com_send");  // Refused: the next goes, and is slow.
  Wait(7);
  Tap("com_send");
  At(screen::CModuleEstateMyAnswerView);
  EXPECT_EQ(estate().Requests("user/property/addfeeback.do").size(), 2U);
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 3; }));
}

// Each upload's answer finds its own photo, wherever a delete has moved it; a failed one offers a retry.
TEST_F(Estate, EachPhotoKeepsItsOwnUpload) {
  OpenAsReviewer();
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  DelayOnce("upload", 3);
  Broadcast(CDataConsts::KDataAddPic, std::string("not asked for"));
  EXPECT_EQ(CDataEstateAnswer::o().listPic().size(), 1U);
  CDataEstateAnswer& answer = CDataEstateAnswer::o();
  Tap("com_addpic");
  Tap("btnPick");
  ASSERT_TRUE(WaitFor([&] { return answer.listPic().size() == 2; }));
  Tap("com_addpic");
  Tap("btnCapture");
  ASSERT_TRUE(WaitFor([&] { return answer.listPic().size() == 3 && answer.listPic()[1].flag == 3; }));
  EXPECT_EQ(answer.listPic()[0].flag, DModelEstateAddPic::FLAG_ADDPIC_UPLOADING);
  const int late = answer.listPic()[0].slot;
  answer.deletePic(1);  // The photo that came second, while the first still uploads.
  ASSERT_TRUE(
      WaitFor([&] { return answer.listPic()[0].flag == DModelEstateAddPic::FLAG_ADDPIC_UPLOADSUCCESS; }));
  EXPECT_EQ(answer.listPic()[0].slot, late);
  EXPECT_TRUE(answer.listPic()[1].isAdd);
  EXPECT_EQ(answer.parseImagePaths().find(CDataEstateAnswer::imageInterval), std::string::npos);

  cloud().Override("upload", JsonObject{{"messageId", "0"}, {"message", "图片上传失败"}});
  Tap("com_addpic");
  Tap("btnPick");
  ASSERT_TRUE(WaitFor([&] { return answer.listPic()[1].flag == DModelEstateAddPic::FLAG_ADDPIC_REUPLOAD; }));
  EXPECT_TRUE(Shows("text:照片上传失败，请点击重新上传"));
  Shot("CmoduleEstateAnswerView-failed");
  cloud().Override("upload", std::nullopt);
  Tap("reupload");
  ASSERT_TRUE(
      WaitFor([&] { return answer.listPic()[1].flag == DModelEstateAddPic::FLAG_ADDPIC_UPLOADSUCCESS; }));
  EXPECT_NE(answer.parseImagePaths().find(CDataEstateAnswer::imageInterval), std::string::npos);
}

TEST_F(Estate, AThreadShowsItsAnswersAndTakesAReply) {
  OpenAsReviewer();
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  Tap("com_record");
  At(screen::CModuleEstateMyAnswerView);
  ASSERT_EQ(Rows("tableview"), 2);
  EXPECT_TRUE(Shows("text:待回复"));
  TapRow("tableview", 1);  // the answered one
  At(screen::CModuleEstateAnswerDetailView);
  EXPECT_EQ(json::Text(estate().LastRequest("feebackdateil.do"), "_id"), "feedback-1");
  ASSERT_EQ(Rows("tableview"), 3);
  EXPECT_EQ(TextOf("text_time"), "2026-12-20");
  EXPECT_TRUE(Shows("btn_reply"));
  EXPECT_TRUE(Shows("text=我的反馈"));
  EXPECT_TRUE(Shows("text=物业回复"));

  Tap("btn_reply");
  At(screen::CmoduleEstateAnswerReplyView);
  EXPECT_EQ(TextOf("text_title"), "回复");
  EXPECT_FALSE(Shows("com_send"));
  Tap("com_reply");
  EXPECT_EQ(TextOf("com_error"), "内容不能为空");
  EXPECT_TRUE(estate().Requests("feedbackaddfeedback.do").empty());
  Type("input", "谢谢，已经修好了");
  Tap("com_reply");
  At(screen::CModuleEstateAnswerDetailView);
  EXPECT_EQ(json::Text(estate().LastRequest("feedbackaddfeedback.do"), "_id"), "feedback-1");
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 4; }));
  Wait(3);  // The toasts go before the thread is pictured.
  Shot("CModuleEstateAnswerDetailView-replied");
}

// A thread left before its answer came: the late answer joins nothing of the thread opened after it.
TEST_F(Estate, ALateThreadStaysOutOfTheNextOne) {
  OpenAsReviewer();
  Open(screen::CModuleEstateMyAnswerView);
  At(screen::CModuleEstateMyAnswerView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 2; }));
  DelayOnce("feebackdateil.do", 6);
  TapRow("tableview", 0);  // the one not answered yet, slow
  At(screen::CModuleEstateAnswerDetailView);
  Back();
  At(screen::CModuleEstateMyAnswerView);
  TapRow("tableview", 1);
  At(screen::CModuleEstateAnswerDetailView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 3; }));
  Wait(6);
  EXPECT_EQ(Rows("tableview"), 3);
  EXPECT_EQ(TextOf("text_time"), "2026-12-20");
  EXPECT_TRUE(Shows("btn_reply"));
}

// A feedback or a reply answered after its page was left closes no page that is being written now, and a
// reply shows only in its own thread.
TEST_F(Estate, ALateSendOrReplyLeavesThePagesOpenNowAsTheyAre) {
  OpenAsReviewer();
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  Type("input", "楼道灯不亮");
  TapWhileSlow("user/property/addfeeback.do", "com_send");
  Back();
  OpenService("物业反馈", screen::CmoduleEstateAnswerView);
  Type("input", "门禁卡失灵");
  Wait(6);
  EXPECT_EQ(Top(), "CmoduleEstateAnswerView") << "the page being written stays";
  EXPECT_EQ(TextOf("input"), "门禁卡失灵");

  Tap("com_record");
  At(screen::CModuleEstateMyAnswerView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 3; }));
  TapRow("tableview", 2);  // the answered one
  At(screen::CModuleEstateAnswerDetailView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 3; }));
  Tap("btn_reply");
  At(screen::CmoduleEstateAnswerReplyView);
  Type("input", "好的");
  TapWhileSlow("user/property/feedbackaddfeedback.do", "com_reply");
  Back();
  At(screen::CModuleEstateAnswerDetailView);
  Tap("btn_reply");
  At(screen::CmoduleEstateAnswerReplyView);
  Type("input", "还有一件事");
  Wait(6);
  EXPECT_EQ(Top(), "CmoduleEstateAnswerReplyView") << "the reply being written stays";
  EXPECT_EQ(TextOf("input"), "还有一件事");
  Back();
  At(screen::CModuleEstateAnswerDetailView);
  EXPECT_TRUE(WaitFor([&] { return Rows("tableview") == 4; })) << "the thread shows the reply that it took";

  Tap("btn_reply");
  At(screen::CmoduleEstateAnswerReplyView);
  Type("input", "谢谢");
  TapWhileSlow("user/property/feedbackaddfeedback.do", "com_reply");
  Back();
  Back();
  At(screen::CModuleEstateMyAnswerView);
  TapRow("tableview", 0);  // the feedback just sent, not answered yet
  At(screen::CModuleEstateAnswerDetailView);
  ASSERT_TRUE(WaitFor([&] { return Rows("tableview") == 2; }));
  const std::size_t asked = estate().Requests("feebackdateil.do").size();
  Wait(6);
  EXPECT_EQ(estate().Requests("feebackdateil.do").size(), asked) << "another thread's reply asks for nothing";
  EXPECT_EQ(Rows("tableview"), 2);
  EXPECT_FALSE(Shows("btn_reply"));
}

TEST_F(Estate, AFeedbackNotAnsweredYetWaitsWithoutAReplyKey) {
  OpenAsReviewer();
  Open(screen::CModuleEstateMyAnswerView);
  At(screen::CModuleEstateMyAnswerView);
  TapRow("tableview", 0);
  At(screen::CModuleEstateAnswerDetailView);
  ASSERT_EQ(Rows("tableview"), 2);
  EXPECT_EQ(CDataEstateAnswerDetail::o().msgData()[1].type, CDataEstateAnswerDetail::kNotAnswered);
  EXPECT_FALSE(Shows("btn_reply"));
  EXPECT_TRUE(Shows("text:等待物业回复"));
}

}  // namespace
}  // namespace domovane
