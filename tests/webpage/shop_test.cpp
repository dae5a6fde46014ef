// The shop of an edition that has one, and the maker's mall with its product search.
#include "account/model/shop.h"
#include "account/model/auth.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/ui/web_view.h"
#include "sim/demo/demo.h"
#include "sim/embed.h"
#include "sim/phone/phone.h"
#include "tests/webpage/web_journey.h"

namespace domovane {
namespace {

using Shop = WebJourney;

std::string Shown() {
  return WebViewManager::Exists() ? WebViewManager::CreateOrGetWebView().url() : "";
}

TEST(ProductName, IsTheBase64OfTheWordsWithUnderscoresForPadding) {
  EXPECT_EQ(ProductName("购物"), "6LSt54mp");
  EXPECT_EQ(ProductName("灯"), "54Gv");
  EXPECT_EQ(ProductName("智能灯泡"), "5pm66IO954Gv5rOh");
  EXPECT_EQ(ProductName("插座a"), "5o+S5bqnYQ__");
}

TEST_F(Shop, AnEditionWithoutAShopKeepsItsTab) {
  SignIn();
  EXPECT_EQ(json::Text(sim().cloud().LastRequest("getShopAddr"), "packageName"),
            CApplicationConfig::o().PACKAGE_NAME);
  EXPECT_TRUE(CDataShop::o().ShopUrl.empty());
  EXPECT_FALSE(Shows("text=商城"));
}

// The window's demo has no console: its edition shows its shop in the fourth tab's place, as the server
// answers for it, and the driver's command still takes the shop away, from the app's next start on.
TEST_F(Shop, TheDemoShowsItsEditionsShop) {
  sim::ShowTheDemo(sim());
  SignIn();
  EXPECT_FALSE(Shows("text=指令"));
  Tap("text=商城");
  EXPECT_EQ(Top(), "CModuleShopView");
  ASSERT_TRUE(AwaitPage([] { return !Shows("loading"); }));
  EXPECT_EQ(Shown(), sim().cloud().HttpUrl("pages/shop.html"));
  Tap("back_btn");

  // An answer without an address keeps the one that the app has, until it starts again.
  sim().Command({"shop", "closed"});
  Restart();
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_FALSE(Shows("text=商城"));
  EXPECT_TRUE(Shows("text=指令"));
}

TEST_F(Shop, BackGoesBackThroughThePagesThenLeaves) {
  sim().Command({"shop", "open"});
  SignIn();
  Tap("text=商城");
  EXPECT_EQ(Top(), "CModuleShopView");
  ASSERT_TRUE(AwaitPage([] { return !Shows("loading"); }));
  EXPECT_EQ(Shown(), sim().cloud().HttpUrl("pages/shop.html"));
  Shot("CModuleShopView-page");

  AwaitPage([] { return false; }, 0.5);  // The engine settles its history a moment after a page comes.
  Tap("suningButton");
  ASSERT_TRUE(AwaitPage([] { return text::Contains(Shown(), "shop-suning.html") && !Shows("loading"); }));
  AwaitPage([] { return false; }, 0.5);
  Tap("jindongButton");
  ASSERT_TRUE(AwaitPage([] { return text::Contains(Shown(), "shop-jd.html") && !Shows("loading"); }));

  AwaitPage([] { return false; }, 0.5);
  Tap("back_btn");
  ASSERT_TRUE(AwaitPage([] { return WebViewManager::CreateOrGetWebView().canGoForward(); }));
  EXPECT_TRUE(text::Contains(Shown(), "shop-suning.html"));
  AwaitPage([] { return false; }, 0.5);
  Tap("bottomRightBtn");
  ASSERT_TRUE(AwaitPage([] { return text::Contains(Shown(), "shop-jd.html"); }));
  ASSERT_TRUE(AwaitPage([] { return !WebViewManager::CreateOrGetWebView().canGoForward(); }));
  AwaitPage([] { return false; }, 0.5);
  Back();
  ASSERT_TRUE(AwaitPage([] { return WebViewManager::CreateOrGetWebView().canGoForward(); }));
  EXPECT_TRUE(text::Contains(Shown(), "shop-suning.html")) << Shown();
  AwaitPage([] { return false; }, 0.5);
  Tap("bottomLeftBtn");
  ASSERT_TRUE(AwaitPage([] { return !WebViewManager::CreateOrGetWebView().canGoBack(); }));
  EXPECT_EQ(Shown(), sim().cloud().HttpUrl("pages/shop.html"));
  Tap("back_btn");
  EXPECT_NE(Top(), "CModuleShopView");
  EXPECT_FALSE(WebViewManager::Exists());
}

// A notice opened from a push covers the shop: the back key closes the notice, and leaves the shop's pages as
// they were, rather than step back through the hidden page beneath.
TEST_F(Shop, TheBackKeyOfAScreenAboveTheShopIsThatScreens) {
  sim().Command({"shop", "open"});
  SignIn();
  Tap("text=商城");
  ASSERT_TRUE(AwaitPage([] { return !Shows("loading"); }));
  AwaitPage([] { return false; }, 0.5);
  Tap("suningButton");
  ASSERT_TRUE(AwaitPage([] { return text::Contains(Shown(), "shop-suning.html") && !Shows("loading"); }));
  AwaitPage([] { return false; }, 0.5);

  sim().Command({"notice", "22", "卫生间浴霸已关闭"});
  Tap("openButton");
  UntilScreen(screen::CModuleMessageInfoView);
  Back();
  UntilScreen(screen::CModuleShopView);
  ASSERT_TRUE(AwaitPage([] { return text::Contains(Shown(), "shop-suning.html") && !Shows("loading"); }));
  AwaitPage([] { return false; }, 0.5);
  ASSERT_TRUE(WebViewManager::CreateOrGetWebView().canGoBack());
  Back();
  ASSERT_TRUE(AwaitPage([] { return !WebViewManager::CreateOrGetWebView().canGoBack(); }));
  EXPECT_EQ(Top(), "CModuleShopView");
  Back();
  EXPECT_NE(Top(), "CModuleShopView");
}

// A later login whose answer is refused, cut or garbled keeps the address that the app has, and its shop.
TEST_F(Shop, AFailedAnswerKeepsTheAddressThatTheAppHas) {
  sim().Command({"shop", "open"});
  SignIn();
  const int& answered = Count(CEventConsts::KDataShopURL);
  for (const sim::Fault::Kind kind :
       {sim::Fault::Kind::Refuse, sim::Fault::Kind::Drop, sim::Fault::Kind::Garble}) {
    Broadcast(CDataConsts::KDataUserLoginOut);
    UntilScreen(screen::CModuleLogin);
    cloud().faults().Clear();
    cloud().faults().Add({.kind = kind, .route = "getShopAddr"});
    const int before = answered;
    SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
    UntilScreen(screen::CModuleMainIndex);
    ASSERT_TRUE(WaitFor([&] { return answered == before + 1; })) << static_cast<int>(kind);
    EXPECT_EQ(CDataShop::o().ShopUrl, sim().cloud().HttpUrl("pages/shop.html")) << static_cast<int>(kind);
    EXPECT_TRUE(Shows("text=商城")) << static_cast<int>(kind);
  }
}

// A phone whose shell reports a status bar below nothing keeps the page below the title bar all the same.
TEST_F(Shop, ANegativeStatusBarKeepsThePageBelowTheTitleBar) {
  sim().Get<sim::Phone>().Answer("getStatusBarHeight", [](const sim::ShellCall&) { return -60; });
  sim().Command({"shop", "open"});
  SignIn();
  ASSERT_LT(CApplicationConfig::o().DEVICE_STATUSBAR_HEIGHT, 0);
  Tap("text=商城");
  ASSERT_TRUE(AwaitPage([] { return !Shows("loading"); }));
  EXPECT_EQ(WebViewManager::CreateOrGetWebView().y(), 128);
}

// A kick hides the mall; back on the server it shows the page again as the user left it, not loaded anew.
TEST_F(Shop, TheMallComesBackFromAKickAsItWas) {
  SignIn();
  Open(screen::CModuleShop);
  ASSERT_TRUE(AwaitPage([&] { return cloud().Requests("index.do").size() == 1 && !Shows("loading"); }));
  AwaitPage([] { return false; }, 0.5);
  cloud().KickConnections();
  Until("text=另一个设备已经登录, 点击确定重新连接");
  EXPECT_FALSE(WebViewManager::CreateOrGetWebView().visible());
  Tap("content/confirmButton");
  ASSERT_TRUE(WaitFor([] { return WebViewManager::CreateOrGetWebView().visible(); }));
  AwaitPage([] { return false; }, 1);
  EXPECT_EQ(cloud().Requests("index.do").size(), 1U);
  EXPECT_EQ(Top(), "CModuleShop");
}

TEST_F(Shop, TheMallSearchesByEncodedWordsAndNeverLogsTheKey) {
  SignIn();
  Open(screen::CModuleShop);
  ASSERT_TRUE(AwaitPage([] { return text::Contains(Shown(), "/index.do?mobile="); }));
  Tap("searchButton");
  Type("searchTF", "插座a");
  const std::string token = CDataAuth::o().token();
  ASSERT_FALSE(token.empty());
  ASSERT_TRUE(AwaitPage([] { return text::Contains(Shown(), "productName="); }));
  EXPECT_EQ(TextOf("title"), "插座a");
  EXPECT_TRUE(
      text::Contains(Shown(), "productName=5o%2BS5bqnYQ__&type=app&mobile=13800138000&userFrom=app&key="));
  Shot("CModuleShop-search");
  for (const std::string& line : log()) EXPECT_FALSE(text::Contains(line, token)) << line;

  Type("searchTF", "");
  ASSERT_TRUE(AwaitPage([] { return !text::Contains(Shown(), "productName="); }));
  EXPECT_EQ(std::ranges::count(Shown(), '&'), 2);
  EXPECT_TRUE(text::Contains(Shown(), "index.do?mobile=13800138000&userFrom=app&key="));
  Tap("back_btn");
  EXPECT_NE(Top(), "CModuleShop");
}

}  // namespace
}  // namespace domovane
