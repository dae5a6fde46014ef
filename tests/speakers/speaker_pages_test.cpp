/*
 * Opens the speakers' own pages and the help pages about them, and checks the title, the content
 * and what is left once a page closes. Two pieces of shared state run through the tests: the
 * speaker held by CDataDev while its page is open, and the single web view that the help pages
 * load into. Extra devices are added to the simulated home before SignIn(), so that they are in
 * the data the app first loads.
 */
#include "account/model/web_page.h"
#include "framework/config/application_config.h"
#include "home/model/cache/main_data.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/speakers.h"
#include "platform/ui/web_view.h"
#include "sim/phone/phone.h"
#include "tests/webpage/web_journey.h"

namespace domovane {
namespace {

class SpeakerPages : public WebJourney {
 protected:
  static constexpr char kSpeaker[] = "study-speaker";

  // Reads the singleton's own pointer, so each call gives the present state: the speaker whose
  // page is open, or null after it is left.
  static const DevicePtr& Context() { return CDataDev::o().soundboxInfo(); }

  // Makes a web view if there is none, so it cannot be used to check that none is left;
  // WebViewManager::Exists() does that.
  static std::string Loaded() { return WebViewManager::CreateOrGetWebView().url(); }
};

TEST_F(SpeakerPages, AMakerSpeakerListsWhatItDrivesAndHoldsItselfAsTheirParent) {
  sim().homes().AddSubDevice(kSpeaker, {{"_id", "speaker-tv"},
                                        {"e_name", "书房电视"},
                                        {"e_type", "television"},
                                        {"e_model", "television_ir1"}});
  SignIn();
  OpenRoom("study");
  OpenDevice(kSpeaker);
  EXPECT_EQ(Top(), "CModuleSoundbox");
  EXPECT_EQ(TextOf("topbar_title"), "音箱");
  Until("text=书房电视");
  Shot("CModuleSoundbox");
  ASSERT_TRUE(Context());
  EXPECT_EQ(Context()->_id, kSpeaker);
  // The flag is false for as long as the speaker's page is open, and the end of the test checks
  // that leaving sets it back.
  EXPECT_FALSE(CDataDev::o().isMainIndexClick);

  Tap("addBtn");
  Until("TV");
  Shot("CModuleSoundbox-add");
  Tap("btn_cancle");
  Tap("settingButton");
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  Tap("back_btn");
  // A device the speaker drives opens the same kind of page as the speaker's own settings button,
  // and back returns to the speaker's page from either.
  Tap("text=书房电视");
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  Tap("back_btn");

  // Leaving the page lets the speaker go.
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_FALSE(Context());
  EXPECT_TRUE(CDataDev::o().isMainIndexClick);
}

TEST_F(SpeakerPages, ADuerSpeakerOpensItsSkillsEvenOffline) {
  sim().homes().AddDevice("study", {{"_id", "study-duer"},
                                    {"e_name", "小度音箱"},
                                    {"e_type", "soundBox"},
                                    {"e_model", "soundBox_baidu"},
                                    {"isOnline", false}});
  SignIn();
  OpenRoom("study");
  OpenDevice("study-duer");
  EXPECT_EQ(Top(), "CModuleSoundboxBaidu");
  EXPECT_EQ(TextOf("topbar_title"), "小度音箱");
  // The device was added with isOnline false, yet its page opens without an offline notice and its
  // button still works.
  EXPECT_FALSE(Shows("text:掉线"));
  Shot("CModuleSoundboxBaidu");
  EXPECT_EQ(Context()->_id, "study-duer");
  Tap("submit");
  EXPECT_EQ(sim().Get<sim::Phone>().Calls("startSkillPage").size(), 1u);
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_FALSE(Context());
}

TEST_F(SpeakerPages, TheIntroductionShowsTheHelpPageOfItsKey) {
  SignIn();
  const std::string help = CApplicationConfig::o().HELP_WEB_URL;
  // A known key picks both a title and a file under the help address: "YUBA" gives
  // "bathHeater.html". A full address is opened as it stands, under the common title 说明.
  const struct {
    std::string type;
    const char* title;
    std::string url;
  } cases[] = {
      {"BAIDU", "小度音箱", help + "baiduReadme.html"},
      {"TIANMAO", "天猫精灵", help + "aligenieReadme.html"},
      {"XIAOAI", "小爱同学", help + "xiaoaiReadme.html"},
      {"YUBA", "语音玩转浴霸", help + "bathHeater.html"},
      {"RAVENDO", "语音玩转温控床", help + "bedController.html"},
      {"HANGER", "语音玩转晾衣架", help + "hanger.html"},
      {"WINDOWOPENER", "语音玩转推窗器", help + "windowOpener.html"},
      // A secure address is an address too.
      {"https://help.example/page.html", "说明", "https://help.example/page.html"},
      {help + "wifi24g.html", "说明", help + "wifi24g.html"},
  };
  for (const auto& [type, title, url] : cases) {
    SCOPED_TRACE(type);
    Open(screen::CModuleSoundBoxXiaoduIntro, type);
    EXPECT_EQ(TextOf("topbar_title"), title);
    // For a secure address only the title is checked. For the others the opening notice must be
    // gone before the loaded address is compared.
    if (!url.starts_with("https:")) {
      ASSERT_TRUE(AwaitPage([] { return !Shows("text:正在打开说明"); }));
      EXPECT_EQ(Loaded(), url);
    }
    if (type == "BAIDU") Shot("CModuleSoundBoxXiaoduIntro");
    Tap("back_btn");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    // Closing the page must also remove the web view, or the next case would start with the last
    // one's page and history.
    EXPECT_FALSE(WebViewManager::Exists());
  }

  // Neither a key nor an address: an empty page with no title, which loads nothing.
  Open(screen::CModuleSoundBoxXiaoduIntro, std::string("SOFA"));
  EXPECT_EQ(TextOf("topbar_title"), "");
  Until("text=没有这份说明");
  Shot("CModuleSoundBoxXiaoduIntro-none");
  EXPECT_FALSE(WebViewManager::Exists());
  Back();
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The add page's speakers of other firms open their introductions.
TEST_F(SpeakerPages, TheAddPageLeadsToAnotherFirmsIntroduction) {
  SignIn();
  OpenAddPage("study");
  Tap("text=智能音箱");
  Tap("text=天猫精灵");
  UntilScreen(screen::CModuleSoundBoxXiaoduIntro);
  EXPECT_EQ(TextOf("topbar_title"), "天猫精灵");
  ASSERT_TRUE(AwaitPage([] { return !Shows("text:正在打开说明"); }));
  EXPECT_EQ(Loaded(), CApplicationConfig::o().HELP_WEB_URL + "aligenieReadme.html");
  Tap("back_btn");
  // The introduction was opened on top of the add page, so back returns there and not to the home
  // screen.
  EXPECT_EQ(Top(), "CModuleAddDevice");
}

// On another firm's page back always closes; on the others it first walks back through what was opened.
TEST_F(SpeakerPages, BackWalksTheHelpHistoryExceptOnAnotherFirmsPage) {
  SignIn();
  const std::string help = CApplicationConfig::o().HELP_WEB_URL;
  // The two types stand for the two behaviours: "RAVENDO" walks back through its history, while
  // "BAIDU" closes at the first back.
  for (const char* type : {"RAVENDO", "BAIDU"}) {
    SCOPED_TRACE(type);
    Open(screen::CModuleSoundBoxXiaoduIntro, std::string(type));
    // A missing notice alone could mean that loading has not begun, so the address must be filled
    // in as well.
    ASSERT_TRUE(AwaitPage([] { return !Loaded().empty() && !Shows("text:正在打开说明"); }));
    const std::string first = Loaded();
    // Loads a second page straight into the shared view, which gives it a history without a link
    // having to be tapped.
    WebViewManager::CreateOrGetWebView().Load(help + "wifi24g.html");
    // The history grows only once the second page has arrived. Going back sooner would find
    // nothing to walk back to and would close the page.
    ASSERT_TRUE(AwaitPage([] { return WebViewManager::CreateOrGetWebView().canGoBack(); }));
    Back();
    // The first back returns to the first help page and leaves the screen open; with no history
    // left, the second one closes it.
    if (std::string(type) == "RAVENDO") {
      ASSERT_TRUE(AwaitPage([&] { return Loaded() == first; }));
      EXPECT_EQ(Top(), "CModuleSoundBoxXiaoduIntro");
      Back();
    }
    EXPECT_EQ(Top(), "CModuleMainIndex");
  }
}

}  // namespace
}  // namespace domovane
