// The system page of the drawer: the app's version against the latest, and the two pages about the app.
#include "framework/config/application_config.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using About = Journey;

// The drawer stays open behind the page.
void OpenAbout(Journey& journey) {
  if (!Journey::Shows("com_aboutSystem")) journey.Tap("topbar_left");
  journey.Tap("com_aboutSystem");
}

TEST_F(About, AsksForTheLatestVersionAndOpensThePagesAboutTheApp) {
  SignIn();
  OpenAbout(*this);
  EXPECT_EQ(Top(), "CModuleSiderbarAboutSystemView");
  const JsonObject asked = sim().cloud().LastRequest("checkAppVersion");
  const std::string edition = CApplicationConfig::o().PACKAGE_NAME;
  EXPECT_EQ(asked, (JsonObject{{"channel", "aaa"},
                               {"platform", "Android_" + edition},
                               {"version", "1.0.0"},
                               {"packageName", edition}}));
  EXPECT_EQ(TextOf("versionText"), "V" + CApplicationConfig::o().APP_VERSION);
  EXPECT_EQ(TextOf("newVersionText"), "最新版本：V1.0.0");
  EXPECT_FALSE(Shows("greenPoint"));

  Tap("aboutApp");
  EXPECT_EQ(Top(), "CModuleAboutApp");
  Tap("back_btn");
  Tap("aboutUs");
  EXPECT_EQ(Top(), "CModuleAboutUs");
  Tap("back_btn");
  Tap("updateSystem");
  EXPECT_EQ(Top(), "CModuleDeviceUpdate");
  EXPECT_EQ(TextOf("topbar_title"), "应用版本");
  EXPECT_EQ(TextOf("caution"), "更新时请保持网络连接。") << "the app is no device with a power supply";
  Shot("CModuleDeviceUpdate-app");
  Back();
  EXPECT_EQ(Top(), "CModuleSiderbarAboutSystemView");
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// Versions are compared by their numbers, so 1.10.0 is newer than 1.9.0.
TEST_F(About, MarksANewerVersionByItsNumbers) {
  struct Case {
    const char* app;
    JsonObject answer;
    const char* latest;
    bool dot;
  };
  const Case cases[] = {
      {"2.0.0", {{"versionLast", "2.0.1"}}, "最新版本：V2.0.1", true},
      {"1.10.0", {{"versionLast", "1.9.0"}}, "最新版本：V1.9.0", false},
      {"1.9.0", {{"versionLast", "1.10.0"}}, "最新版本：V1.10.0", true},
      {"2.0.0", {{"versionLast", "2.0.0"}}, "最新版本：V2.0.0", false},
      {"2.0.0", {{"versionLast", ""}}, "当前版本", false},
  };
  SignIn();
  for (const Case& test : cases) {
    CApplicationConfig::o().APP_VERSION = test.app;
    sim().Command({"update", "version", json::Write(test.answer)});
    OpenAbout(*this);
    EXPECT_EQ(TextOf("newVersionText"), test.latest) << test.app;
    EXPECT_EQ(Shows("greenPoint"), test.dot) << test.app << " " << test.latest;
    if (test.dot) Shot("CModuleSiderbarAboutSystemView-newer");
    Tap("back_btn");
  }
}

TEST_F(About, AFailedAnswerKeepsWhatTheStartUpCheckLearnt) {
  sim().Command({"update", "version", R"({"versionLast": "3.1.0"})"});
  SignIn();
  sim().cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "checkAppVersion"});
  OpenAbout(*this);
  EXPECT_EQ(TextOf("newVersionText"), "最新版本：V3.1.0");
  EXPECT_TRUE(Shows("greenPoint"));
}

// A reviewer of a store's build has no drawer, so nothing enters the page; opened, it offers no update, and
// the page about the app takes the update entry's place.
TEST_F(About, InStoreReviewThereIsNoUpdateEntry) {
  Start({{"PACKAGE_NAME", "morvela"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin("1", "1");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_FALSE(Shows("topbar_left"));

  Open(screen::CModuleSiderbarAboutSystemView);
  EXPECT_FALSE(Shows("updateSystem"));
  const ui::Rect version = Find("versionText")->rect;
  const ui::Rect aboutApp = Find("aboutApp")->rect;
  EXPECT_LT(aboutApp.y - (version.y + version.height), aboutApp.height) << "nothing stands above it";
  EXPECT_DOUBLE_EQ(Find("aboutUs")->rect.y, aboutApp.y + aboutApp.height);
  Shot("CModuleSiderbarAboutSystemView-review");
  Tap("aboutApp");
  EXPECT_EQ(Top(), "CModuleAboutApp");
}

}  // namespace
}  // namespace domovane
