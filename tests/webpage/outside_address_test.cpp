// Addresses that come from outside, a server's answer or a setting, load only as web pages: http and https,
// and the app's own page messages. Any other shows the screen's failure state at once, with one line of log.
#include <algorithm>

#include "account/model/web_page.h"
#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "navigation/speakers.h"
#include "navigation/voice.h"
#include "platform/ui/web_view.h"
#include "tests/webpage/web_journey.h"
#include "voice/model/chat_queue.h"

namespace domovane {
namespace {

constexpr char kRefused[] = "a web page refused, not http or https";

// Each would run a script, read a file or open one of the engine's own pages.
const std::vector<std::string> kAddresses = {
    "javascript:document.title=document.cookie",
    "JavaScript:alert(1)",
    " javascript:alert(1)",
    "data:text/html,<script>location.href='domovane:close'</script>",
    "file:///etc/passwd",
    "about:blank",
    "chrome://gpu",
    "ftp://127.0.0.1/",
};

class OutsideAddress : public WebJourney {
 protected:
  OutsideAddress() { AllowLog(kRefused); }

  int Refusals() const {
    return static_cast<int>(
        std::ranges::count_if(log(), [](const std::string& line) { return text::Contains(line, kRefused); }));
  }
};

// As the switcher's test page and an assistant's answer open it: at once, not after the page's patience.
TEST_F(OutsideAddress, TheWebPageScreenShowsItsFailureAndLoadsNothing) {
  SignIn();
  for (const std::string& address : kAddresses) {
    const int before = Refusals();
    CDataWebView::o().setUrl(address);
    Open(screen::CModuleMessageWebView, std::string());
    EXPECT_TRUE(Shows("text:页面打不开")) << address;
    EXPECT_TRUE(Shows("text:这个地址不是网页")) << address;
    EXPECT_EQ(Refusals(), before + 1) << address;
    EXPECT_EQ(WebViewManager::CreateOrGetWebView().url(), "") << address;
    if (address == kAddresses.front()) Shot("CModuleMessageWebView-refused");
    Tap("backbtn");
    EXPECT_EQ(Top(), "CModuleMainIndex");
  }

  // No address at all, as the server may leave it, loads nothing either, and is nobody's fault to log.
  const int before = Refusals();
  CDataWebView::o().setUrl("");
  Open(screen::CModuleMessageWebView, std::string());
  EXPECT_TRUE(Shows("text:这个地址不是网页"));
  EXPECT_EQ(Refusals(), before);
  Tap("backbtn");

  // The app's own messages are no web page, and still reach it.
  const int& popped = Count(CDataConsts::WebViewPopBack);
  CDataWebView::o().setUrl("domovane:close");
  Open(screen::CModuleMessageWebView, std::string());
  ASSERT_TRUE(AwaitPage([] { return Top() == "CModuleMainIndex"; }));
  EXPECT_EQ(popped, 1);

  OpenPage("pages/shop-item.html");  // And a web page loads as before.
  ASSERT_TRUE(AwaitPage([] { return !Shows("text:正在打开页面"); }));
  EXPECT_FALSE(Shows("text:页面打不开"));
}

TEST_F(OutsideAddress, AnAssistantsAnswerOpensNoScript) {
  SignIn();
  Tap("tab_3");
  UntilScreen(screen::CModuleVoice);
  VoiceListManager::o().AddRobotSpeak({{"result", "查看说明"}, {"url", "javascript:alert(document.cookie)"}});
  Wait(2);
  Tap("text=查看说明");
  UntilScreen(screen::CModuleMessageWebView);
  EXPECT_TRUE(Shows("text:页面打不开"));
  EXPECT_EQ(Refusals(), 1);
  Tap("backbtn");
  EXPECT_EQ(Top(), "CModuleVoice");
}

// The shop's address is the server's answer; the bar still opens the other sites.
TEST_F(OutsideAddress, TheShopShowsItsFailureAndItsBarStillWorks) {
  sim().Command({"shop", "open", "data:text/html,<h1>shop</h1>"});
  SignIn();
  Tap("text=商城");
  EXPECT_EQ(Top(), "CModuleShopView");
  EXPECT_TRUE(Shows("text:这个页面打不开"));
  EXPECT_FALSE(Shows("loading"));
  EXPECT_EQ(Refusals(), 1);
  Shot("CModuleShopView-refused");

  Tap("suningButton");
  ASSERT_TRUE(
      AwaitPage([] { return text::Contains(WebViewManager::CreateOrGetWebView().url(), "shop-suning"); }));
  EXPECT_FALSE(Shows("text:这个页面打不开"));
  Tap("back_btn");
  EXPECT_NE(Top(), "CModuleShopView");
}

// The help site's address is a setting.
TEST_F(OutsideAddress, AGuideOfTheHelpSiteOpensNothing) {
  SignIn({{"HELP_WEB_URL", "javascript:alert(1)//"}});
  Open(screen::CModuleSoundBoxXiaoduIntro, std::string("BAIDU"));
  EXPECT_TRUE(Shows("text:没有这份说明"));
  EXPECT_EQ(Refusals(), 1);
}

}  // namespace
}  // namespace domovane
