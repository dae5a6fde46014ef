// The consent that some stores require, and the legal texts behind it.
#include "tests/support/journey.h"

namespace domovane {
namespace {

using Privacy = Journey;

// Asks for consent at the first start under a store's channel name: the back key or reading the
// texts leaves the question open, agreeing settles it across a restart, and refusing quits the
// app.
TEST_F(Privacy, TheQuestionWaitsWhileTheTextsAreReadAndIsAskedOnce) {
  Start({{"CHANNEL_NAME", "huawei"}, {"PACKAGE_NAME", "vostra"}});
  Shot("PrivacyDialog");
  Back();

  Tap("yinsiButton");
  EXPECT_EQ(Top(), "CModulePolicy");
  EXPECT_TRUE(Shows("text:Vostra 智能家居（"));
  Back();
  Tap("fuwuButton");
  EXPECT_EQ(Top(), "CModuleServiceTerm");
  Tap("back_btn");

  Tap("content/confirmButton");
  EXPECT_FALSE(Shows("yinsiButton"));
  Restart();
  EXPECT_FALSE(Shows("yinsiButton"));
}

TEST_F(Privacy, RefusingQuitsAndIsNotRemembered) {
  Start({{"CHANNEL_NAME", "yyb"}});
  Tap("content/cancelButton");
  EXPECT_TRUE(Application::Current().quitting());
  // The question must come back, since a refusal is not stored.
  Restart();
  EXPECT_TRUE(Shows("yinsiButton"));
}

}  // namespace
}  // namespace domovane
