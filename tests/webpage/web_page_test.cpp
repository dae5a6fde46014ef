// The web page screen: a page under the title bar, its messages to the app, and the code that a test page
// hands to a device on the home network.
#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "account/model/web_page.h"
#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/engine/application.h"
#include "platform/io/udp.h"
#include "platform/ui/stage.h"
#include "platform/ui/web_view.h"
#include "sim/demo/demo.h"
#include "sim/phone/wifi.h"
#include "tests/webpage/web_journey.h"

namespace domovane {
namespace {

using WebPage = WebJourney;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

TEST(PageDatagrams, AnnounceThePhoneTwiceThenSendTheCode) {
  const std::string announcement = Bytes({0x0B, 0x80, 0x01, 0x00, 0x03, 0x00, 0x01, 0x01, 10, 0, 0, 200});
  const std::string header = Bytes({0x3A, 0x01, 0x00, 0x00, 0x10, 0x00, 0x01});
  struct Case {
    const char* phone;
    std::optional<std::string_view> signs;
    std::vector<std::string> datagrams;
  };
  const Case cases[] = {
      {"10.0.0.200", "0a1B", {announcement, announcement, header + Bytes({0x0A, 0x1B})}},
      {"10.0.0.200", "12345", {announcement, announcement, header + Bytes({0x12, 0x34})}},
      {"10.0.0.200", "", {announcement, announcement, header}},
      {"10.0.0.200", std::nullopt, {announcement, announcement}},
      {"10.0.0.200", "0g", {announcement, announcement}},
      {"10.0.0.256", "0a", {}},
      {"10.0.0", "0a", {}},
      {"", "0a", {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PageDatagrams(test.phone, test.signs), test.datagrams)
        << test.phone << " " << test.signs.value_or("-");
  }
}

TEST(PageMessages, ArePathAndArguments) {
  const std::optional<PageMessage> message = ReadPageMessage("domovane://showTitle/?signs=0a%201&b=&c");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->path, "showTitle");
  EXPECT_EQ(message->arguments,
            (std::map<std::string, std::string>{{"b", ""}, {"c", ""}, {"signs", "0a 1"}}));
  EXPECT_EQ(ReadPageMessage("DOMOVANE:close")->path, "close");
  EXPECT_FALSE(ReadPageMessage("http://127.0.0.1/domovane:close"));
}

TEST_F(WebPage, ATestPageHandsItsCodeToTheDevice) {
  SignIn();
  const sim::Wifi& wifi = sim().Get<sim::Wifi>();
  std::vector<std::string> received;
  io::UdpSocket device(
      {.local = {wifi.Address(sim::Wifi::kDevice), kPageDatagramPort}},
      Bind([&received](const io::Datagram& datagram) { received.push_back(datagram.bytes); }));
  ASSERT_TRUE(device.isBound()) << device.error();

  OpenPage("pages/code.html?signs=0a1B", wifi.Address(sim::Wifi::kDevice));
  ASSERT_TRUE(AwaitPage([&] { return received.size() == 3; }));
  EXPECT_EQ(Top(), "CModuleMessageWebView");
  EXPECT_EQ(received[2], Bytes({0x3A, 0x01, 0x00, 0x00, 0x10, 0x00, 0x01, 0x0A, 0x1B}));
  EXPECT_EQ(received[0], received[1]);
  EXPECT_EQ(received[0].size(), 12u);
}

TEST_F(WebPage, ShowsThePageUnderTheTitleBar) {
  SignIn();
  OpenPage("pages/shop-item.html");
  ASSERT_TRUE(AwaitPage([] { return !Shows("text:正在打开页面"); }));
  EXPECT_FALSE(Shows("text:页面打不开"));
  AwaitPage([] { return false; }, 1);  // The engine draws a moment after it has loaded.
  Shot("CModuleMessageWebView-page");
}

// A window smaller than the stage scales the stage, and the page takes its place on it: not a smaller place,
// as it would if the engine's view were scaled once by the stage and again by Qt's web view.
TEST_F(WebPage, ThePageFillsItsPlaceOnAScaledStage) {
  SignIn();
  const double scale = ui::Stage::o().contentScale();
  ui::Stage::o().SetContentScale(scale * 0.8);
  OpenPage("pages/shop-item.html");
  ASSERT_TRUE(AwaitPage([] { return !Shows("text:正在打开页面"); }));
  const ui::WebView& view = WebViewManager::CreateOrGetWebView();
  ASSERT_TRUE(AwaitPage([&] { return view.pageBounds().width > 0; }));
  const ui::Rect page = view.pageBounds();
  EXPECT_NEAR(page.x, 0, 1);
  EXPECT_NEAR(page.y, 0, 1);
  EXPECT_NEAR(page.width, view.width(), 1);
  EXPECT_NEAR(page.height, view.height(), 1);

  ui::Stage::o().SetContentScale(scale * 0.6);  // The window is made smaller still, with the page open.
  ASSERT_TRUE(AwaitPage([&] { return std::abs(view.pageBounds().width - view.width()) <= 1; }, 2))
      << view.pageBounds().width;
  EXPECT_NEAR(view.pageBounds().height, view.height(), 1);
  ui::Stage::o().SetContentScale(scale);
}

// Covered by another screen the page hides and stays; uncovered, it shows and loads its page again.
TEST_F(WebPage, CoveredItHidesAndUncoveredItLoadsAgain) {
  SignIn();
  OpenPage("pages/shop-item.html");
  const auto Loads = [this] { return cloud().Requests("pages/shop-item.html").size(); };
  ASSERT_TRUE(AwaitPage([&] { return Loads() == 1 && !Shows("text:正在打开页面"); }));
  Open(screen::CModuleSiderbarAboutSystemView);
  EXPECT_TRUE(WebViewManager::Exists());
  EXPECT_FALSE(WebViewManager::CreateOrGetWebView().visible());
  Back();
  EXPECT_EQ(Top(), "CModuleMessageWebView");
  ASSERT_TRUE(AwaitPage([&] { return Loads() == 2 && !Shows("text:正在打开页面"); }));
  EXPECT_TRUE(WebViewManager::CreateOrGetWebView().visible());
}

// A page that comes while another screen covers its own stays hidden, rather than lie over the screen on top.
TEST_F(WebPage, APageThatComesWhileCoveredStaysHiddenUntilUncovered) {
  SignIn();
  DelayOnce("pages/shop-item.html", 1);
  OpenPage("pages/shop-item.html");
  Open(screen::CModuleSiderbarAboutSystemView);
  const ui::WebView& view = WebViewManager::CreateOrGetWebView();
  EXPECT_FALSE(AwaitPage([&] { return view.visible(); }, 5));
  Back();
  EXPECT_TRUE(AwaitPage([&] { return view.visible(); }));
}

TEST_F(WebPage, AnyOtherMessageClosesThePage) {
  SignIn();
  const int& popped = Count(CDataConsts::WebViewPopBack);
  OpenPage("pages/close.html", "127.0.0.1");
  ASSERT_TRUE(AwaitPage([] { return Top() != "CModuleMessageWebView"; }));
  EXPECT_EQ(popped, 1);
  EXPECT_FALSE(WebViewManager::Exists());
}

TEST_F(WebPage, EnteredAgainItStaysOneScreen) {
  SignIn();
  OpenPage("pages/shop-item.html");
  OpenPage("pages/shop.html");
  ASSERT_TRUE(
      AwaitPage([] { return text::Contains(WebViewManager::CreateOrGetWebView().url(), "shop.html"); }));
  Tap("backbtn");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The views of one sign-in share one jar of cookies: a page finds those that it left, until a logout. A new
// start of the app begins with none, though the engine lives on in the process.
TEST_F(WebPage, ALogoutForgetsThePagesCookies) {
  SignIn();
  std::vector<std::string> seen;
  const auto Visit = [&] {
    OpenPage("pages/cookie.html");
    const std::size_t before = seen.size();
    WebViewManager::CreateOrGetWebView().AddEventListener(
        ui::kPageMessage, Bind([&seen](const EventContext& event) {
          seen.push_back(ReadPageMessage(event.Data<std::string>())->arguments["seen"]);
        }));
    ASSERT_TRUE(AwaitPage([&] { return seen.size() > before && Top() == "CModuleMainIndex"; }));
  };
  Visit();
  Visit();
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  Type("passwordText", sim::demo::kPassword);
  Tap("loginButton");
  UntilScreen(screen::CModuleMainIndex);
  Visit();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "");
  EXPECT_EQ(seen[1], "visited=1");
  EXPECT_EQ(seen[2], "");
}

// Whatever a page kept, in any of the ways that a page keeps things, the next account's page on the same site
// finds none of it; the pages of one account find what they kept.
TEST_F(WebPage, ALogoutLeavesNothingOfThePagesForTheNextAccount) {
  SignIn();
  std::vector<std::string> found;
  const auto Visit = [&] {
    const std::string under = Top();
    OpenPage("pages/storage.html");
    const std::size_t before = found.size();
    WebViewManager::CreateOrGetWebView().AddEventListener(
        ui::kPageMessage, Bind([&found](const EventContext& event) {
          found.push_back(ReadPageMessage(event.Data<std::string>())->arguments["found"]);
        }));
    ASSERT_TRUE(AwaitPage([&] { return found.size() > before && Top() == under; }));
  };
  Visit();
  Visit();
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  SubmitLogin(sim::demo::kFamilyMobile, sim::demo::kFamilyPassword);
  ASSERT_TRUE(AwaitPage([] { return Top() != "CModuleLogin"; }));
  Visit();
  // A page's session storage is its own, and the next view's page never finds it.
  EXPECT_THAT(found, testing::ElementsAre("", "cache cookie indexeddb local", ""));
}

// Chromium, inside the engine, refuses its sandbox to root and ends the process: as root, as in a container,
// the app starts it without, with nothing set in the environment beforehand (nothing in these tests sets it).
TEST_F(WebPage, OpensAsRootWithNothingSet) {
  if (geteuid() != 0) GTEST_SKIP() << "only root is refused the sandbox";
  SignIn();
  OpenPage("pages/shop-item.html");
  ASSERT_TRUE(AwaitPage([] { return !Shows("text:正在打开页面"); }));
  EXPECT_FALSE(Shows("text:页面打不开"));
  EXPECT_STREQ(std::getenv("QTWEBENGINE_DISABLE_SANDBOX"), "1");
  EXPECT_LE(std::ranges::count_if(
                log(),
                [](const std::string& line) { return text::Contains(line, "without the engine's sandbox"); }),
            1);
}

TEST_F(WebPage, APageThatNeverComesSaysSoAndBackLeaves) {
  SignIn();
  sim().cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "pages/shop-item.html"});
  OpenPage("pages/shop-item.html");
  Wait(21);
  EXPECT_TRUE(Shows("text:页面打不开"));
  Shot("CModuleMessageWebView-failed");
  const int& popped = Count(CDataConsts::WebViewPopBack);
  Back();
  EXPECT_NE(Top(), "CModuleMessageWebView");
  EXPECT_EQ(popped, 1);
}

}  // namespace
}  // namespace domovane
