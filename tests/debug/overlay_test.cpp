/*
 * Runs the debugging overlay inside the whole app: when it opens, what its keys show and how it
 * marks an unread error. The overlay lives in the root node's debug layer, apart from the screens,
 * so the tests count that layer's children to tell whether it is open. CLog's debug flag decides
 * whether it may open. Errors and network entries reach it through the DebugData singleton, which
 * a test can also fill directly before it opens a list.
 */
#include "debug/model/debug_data.h"
#include "framework/view/root_node.h"
#include "navigation/debug.h"
#include "sim/demo/demo.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::HasSubstr;
using testing::Not;

class DebugOverlay : public Journey {
 protected:
  static std::size_t Layers() { return QELRootNode::o().debugLayer().children().size(); }
  // The overlay must be open, since this takes the front child of the debug layer without looking
  // whether there is one. The colour is returned as JSON text, which is enough to compare two of
  // them.
  static std::string ColorOf(std::string_view target) {
    auto& overlay = dynamic_cast<ui::Component&>(*QELRootNode::o().debugLayer().children().front());
    return json::Write(overlay.Child(target).Get("color"));
  }
};

TEST_F(DebugOverlay, OpensOnceAtStartWhileDebuggingAndNeverOtherwise) {
  Start();
  EXPECT_FALSE(Shows("debugButton"));
  Open(screen::DebugView);
  EXPECT_EQ(Layers(), 0u);

  Restart();
  CLog::SetDebug(true);
  Open(screen::DebugView);
  // A second request while the overlay is open adds no second layer; after a close, the next
  // request opens it again.
  Open(screen::DebugView);
  EXPECT_EQ(Layers(), 1u);
  Tap("debugButton");
  Tap("close");
  EXPECT_EQ(Layers(), 0u);
  Open(screen::DebugView);
  EXPECT_TRUE(Shows("debugButton"));
}

// Without debugging at start, the home's greeting and its corner spell the tap code, which turns debugging on
// and opens the overlay over the home.
TEST_F(DebugOverlay, TheHomesTapCodeTurnsDebuggingOnAndOpensIt) {
  SignIn({{"DEBUG_TAP_CODE", "010011"}});
  ASSERT_FALSE(CLog::isDebug());
  // A 0 in the code is a tap on n232 and a 1 a tap on n238. Five of the six taps must open
  // nothing; the last 1 follows separately.
  for (const char tap : std::string_view("01001")) Tap(tap == '0' ? "n232" : "n238");
  EXPECT_EQ(Layers(), 0u);
  Tap("n238");
  EXPECT_TRUE(CLog::isDebug());
  ASSERT_EQ(Layers(), 1u);
  Tap("debugButton");
  EXPECT_TRUE(Shows("userInfo"));
  EXPECT_TRUE(Shows("netmsg"));
  Shot("DebugView-home");
  Tap("close");
  EXPECT_EQ(Layers(), 0u);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The user's settings and the network log, whose login shows its password masked.
TEST_F(DebugOverlay, ShowsTheUserAndTheNetworkLogWithItsSecretsMasked) {
  SignIn({{"IS_DEBUG", true}});
  Tap("debugButton");
  Shot("DebugView");
  Tap("userInfo");
  const std::string user = TextOf("textarea/textarea");
  EXPECT_THAT(user, HasSubstr(std::string("用户手机: ") + sim::demo::kMobile));
  EXPECT_THAT(user, HasSubstr("\n服务器ip: 127.0.0.1\n"));
  EXPECT_THAT(user, HasSubstr("\n是否检测更新: True\n"));
  Shot("DebugUserInfoView");
  Tap("closeButton");

  Tap("netmsg");
  ScrollUntil("list", "text:pomelo request connector.userEntryHandler.login");
  Shot("DebugNetLogView");
  Tap("text:pomelo request connector.userEntryHandler.login");
  const std::string detail = TextOf("textarea/textarea");
  // The phone number stays readable in the same entry, which shows that masking picks out the
  // password and does not blank the whole request.
  EXPECT_THAT(detail, HasSubstr("13800138000"));
  EXPECT_THAT(detail, Not(HasSubstr(sim::demo::kPassword)));
  Shot("DebugNetLogDetailView");
  Tap("clearButton");  // It has nothing to empty.
  EXPECT_TRUE(Shows("textarea"));
  Tap("closeButton");

  Tap("clearButton");
  EXPECT_FALSE(Shows("list"));
  Tap("netmsg");
  EXPECT_TRUE(Shows("text=还没有网络记录")) << "what came since the view was opened does not show";
}

TEST_F(DebugOverlay, AnErrorMarksTheKeysUntilItIsReadAndTheChecksAreLogged) {
  AllowLog("电源坏了");
  SignIn({{"IS_DEBUG", true}});
  // Taken before any error is logged, as the unmarked colour that later checks compare with. A
  // warning must leave it unchanged.
  const std::string plain = ColorOf("debugButton/title");
  AllowLog("只是提醒");
  CLog::Warning("只是提醒");
  EXPECT_EQ(ColorOf("debugButton/title"), plain);
  CLog::Error("电源坏了");
  EXPECT_NE(ColorOf("debugButton/title"), plain);

  Tap("debugButton");
  EXPECT_NE(ColorOf("error/title"), plain);
  Tap("error");
  EXPECT_THAT(TextOf("textarea/textarea"), HasSubstr("电源坏了"));
  // Opening the error text counts as reading it: both the error key and the overlay's button go
  // back to the plain colour while the error is still listed.
  EXPECT_EQ(ColorOf("error/title"), ColorOf("userInfo/title"));
  EXPECT_EQ(ColorOf("debugButton/title"), plain);
  Shot("DebugErrorView");
  Tap("clearButton");
  EXPECT_TRUE(DebugData::o().errorList.empty());

  for (const char* check : {"test1", "test4", "test5"}) Tap(check);
  const auto& log = DebugData::o().networkLogList;
  ASSERT_GE(log.size(), 3u);
  // Counted from the end, because signing in and other traffic may have logged entries before the
  // three checks.
  EXPECT_EQ(log[log.size() - 3].title, "hasLocation");
  EXPECT_EQ(log[log.size() - 2].title, "getWifiFrequency");
  EXPECT_EQ(log.back().title, "isWifiConnected");
  EXPECT_EQ(log.back().content, "True");
}

TEST_F(DebugOverlay, ALongEntryIsCutToTwelveThousandCharacters) {
  SignIn({{"IS_DEBUG", true}});
  DebugData::ClearNetLog();
  DebugData::AddNetworkLog("长", std::string(20000, 'x'));
  DebugData::AddNetworkLog("短", "\"电\"");
  Tap("debugButton");
  Tap("netmsg");
  Tap("text: 长");
  // The limit covers title, line break and content together: 1 + 1 + 11998 = 12000. It counts
  // characters, not bytes; 长 takes three bytes in UTF-8 but counts as one.
  EXPECT_EQ(TextOf("textarea/textarea"), "长\n" + std::string(11998, 'x'));
  Tap("closeButton");
  Tap("text: 短");
  EXPECT_EQ(TextOf("textarea/textarea"), "短\n\"电\"");
}

}  // namespace
}  // namespace domovane
