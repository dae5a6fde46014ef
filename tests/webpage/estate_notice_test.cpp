// A community notice as the estate's web server shows it, and the keys that step through the list.
#include "base/text.h"
#include "estate/model/estate.h"
#include "estate/model/holders.h"
#include "navigation/estate.h"
#include "platform/ui/web_view.h"
#include "sim/estate/estate_server.h"
#include "tests/webpage/web_journey.h"

namespace domovane {
namespace {

class EstateNotice : public WebJourney {
 protected:
  void OpenNotices() {
    Start({{"PACKAGE_NAME", "dabrine"}, {"IS_APPSTORE_REWVIEW", true}});
    SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
    UntilScreen(screen::CModuleEstateMainView);
    Tap("text:社区公告");
    UntilScreen(screen::CModuleEstateCommunityReportView);
  }

  std::string NoticeUrl(std::string_view id) {
    return sim().Get<sim::EstateServer>().Url("findinforbyid.do?_id=" + std::string(id));
  }

  static std::string Shown() {
    return WebViewManager::Exists() ? WebViewManager::CreateOrGetWebView().url() : "";
  }
};

TEST_F(EstateNotice, OpensOnTheEstatesPageAndStepsThroughTheList) {
  OpenNotices();
  TapRow("tableview", 0);
  UntilScreen(screen::CModuleEstateCommunityReportDetailView);
  ASSERT_TRUE(AwaitPage([&] { return Shown() == NoticeUrl("notice-0"); })) << Shown();
  Tap("lastOne");  // The first has none before it.
  EXPECT_EQ(Shown(), NoticeUrl("notice-0"));
  Tap("nextOne");
  ASSERT_TRUE(AwaitPage([&] { return Shown() == NoticeUrl("notice-1"); })) << Shown();
  Shot("CModuleEstateCommunityReportDetailView-next");

  Tap("back_btn");
  UntilScreen(screen::CModuleEstateCommunityReportView);
  EXPECT_FALSE(WebViewManager::Exists());
}

// An id from outside goes into the address as a value, whatever it holds, and stands first.
TEST_F(EstateNotice, AnOutsideIdIsEncodedIntoTheAddress) {
  OpenNotices();
  DModelEstateCommunityReport notice;
  notice.id = "a b&c=d";
  notice.title = "外来公告";
  CDataEstateCommunityReportDetail::o().SetMsgData(notice);
  Open(screen::CModuleEstateCommunityReportDetailView);
  ASSERT_TRUE(AwaitPage([&] {
    return text::Contains(Shown(), "_id=a") && text::Contains(Shown(), "b%26c%3Dd");
  })) << Shown();
  const sim::EstateServer& estate = sim().Get<sim::EstateServer>();
  EXPECT_TRUE(
      AwaitPage([&] { return json::Text(estate.LastRequest("findinforbyid.do"), "_id") == "a b&c=d"; }));
  Tap("nextOne");
  ASSERT_TRUE(AwaitPage([&] { return Shown() == NoticeUrl("notice-1"); })) << Shown();
}

// Opened with no notice, the page says so, and its keys open no page in the list.
TEST_F(EstateNotice, WithoutANoticeThePageSaysSoAndStepsNowhere) {
  OpenNotices();
  ASSERT_TRUE(AwaitPage([] { return !CDataEstateCommunityReport::o().GetMsgData().empty(); }));
  CDataEstateCommunityReportDetail::o().SetMsgData(std::nullopt);
  Open(screen::CModuleEstateCommunityReportDetailView);
  UntilScreen(screen::CModuleEstateCommunityReportDetailView);
  EXPECT_TRUE(Shows("text:没有要显示的公告"));
  Tap("nextOne");
  Tap("lastOne");
  EXPECT_FALSE(WebViewManager::Exists());
  Shot("CModuleEstateCommunityReportDetailView-none");
}

}  // namespace
}  // namespace domovane
