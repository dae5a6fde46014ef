// What the simulated phone shows for what the app hands it: the dialler for a number, the browser for an
// address, the downloads for a new version. The phone draws it over the app, whose screens stay as they were.
#include "sim/phone/phone.h"
#include "navigation/estate.h"
#include "sim/cloud/updates.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using Phone = Journey;

TEST_F(Phone, ANumberRisesInTheDiallerWhichCallsAndGoesBackToTheApp) {
  Start({{"PACKAGE_NAME", "dabrine"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
  UntilScreen(screen::CModuleEstateMainView);
  ASSERT_TRUE(WaitFor([] { return TextOf("com_head/estate_title") == "湖畔花园物业服务中心"; }));

  Tap("btn_left");  // 联系物业
  EXPECT_EQ(TextOf("content/number"), "0573-82100000");
  EXPECT_TRUE(Shows("text=拨打电话"));
  Shot("拨号");
  Tap("callButton");
  EXPECT_TRUE(Shows("text=正在呼叫…"));
  Shot("拨号-calling");
  Tap("hangUpButton");
  EXPECT_FALSE(Shows("content/number"));
  EXPECT_EQ(Top(), "CModuleEstateMainView");

  // The back key, or a tap beside the sheet, goes back to the app and leaves its screen as it was.
  Tap("btn_left");
  Back();
  EXPECT_FALSE(Shows("content/number"));
  Tap("btn_left");
  Tap("blankButton");
  EXPECT_FALSE(Shows("content/number"));
  EXPECT_EQ(Top(), "CModuleEstateMainView");
  EXPECT_EQ(sim().Get<sim::Phone>().openedUrls().size(), 3U);
}

// Off Android a new version is an address for the browser; on Android the shell downloads it.
TEST_F(Phone, AnAddressOpensInTheBrowserAndADownloadSaysSo) {
  constexpr char kNewApp[] = "http://127.0.0.1/2.0.apk";
  JsonObject& version = sim().Get<sim::Updates>().version();
  version = JsonObject{{"isSuggest", true}, {"content", "发现新版本 2.0"}, {"downloadUrl", kNewApp}};
  Start({{"PLATFORM", "iOS"}});
  Tap("content/confirmButton");
  Until("appName");
  EXPECT_EQ(TextOf("appName"), "浏览器");
  EXPECT_EQ(TextOf("content/title"), "已在浏览器中打开");
  EXPECT_EQ(TextOf("content/text"), kNewApp);
  Shot("手机通知-browser");
  // Beside the notice, the app's screen takes touches as before.
  EXPECT_TRUE(Shows("loginButton"));
  Wait(6);
  EXPECT_FALSE(Shows("appName"));
}

TEST_F(Phone, ANewVersionOnAndroidIsDownloadedByTheShell) {
  JsonObject& version = sim().Get<sim::Updates>().version();
  version = JsonObject{
      {"isSuggest", true}, {"content", "发现新版本 2.0"}, {"downloadUrl", "http://127.0.0.1/2.0.apk"}};
  Start();
  Tap("content/confirmButton");
  Until("appName");
  EXPECT_EQ(TextOf("appName"), "下载");
  EXPECT_EQ(TextOf("content/title"), "正在下载新版本");
  EXPECT_TRUE(sim().Get<sim::Phone>().openedUrls().empty());
}

}  // namespace
}  // namespace domovane
