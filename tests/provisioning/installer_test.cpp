/*
 * Guards the installer page behind its password and checks what the page then lists. The password
 * is a row in the app's tables, which the fixture sets or removes after signing in and before
 * opening the password page. Enter() types and confirms; a match puts the installer page on top of
 * the password page, which stays open beneath. The page asks the cloud for a Wi-Fi channel
 * suggestion and shows one row per listed device with its signal.
 */
#include "framework/assets/tables.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

class Installer : public SetupJourney {
 protected:
  void OpenWithPassword(const char* password) {
    SignIn();
    if (password) {
      TableCenter::o().OtherTable.insert_or_assign("install_pwd",
                                                   {.name = "install_pwd", .content = password});
    } else {
      // The demo's tables bring a password of their own, so a null argument has to remove the row;
      // leaving it alone would test the demo's password instead.
      TableCenter::o().OtherTable.erase("install_pwd");
    }
    Open(screen::CModuleInstallerPwdView);
  }

  void Enter(const std::string& typed) {
    Type("text", typed);
    Tap("btn_ok");
  }
};

TEST_F(Installer, OnlyTheExactPasswordOpensThePage) {
  OpenWithPassword("Setup-42");
  EXPECT_EQ(TextOf("topbar_title"), "安装密码");
  EXPECT_EQ(TextOf("text_label"), "安装密码");
  EXPECT_FALSE(Shows("text_warn"));
  // Wrong case, a trailing space and nothing at all: the comparison must neither fold case nor
  // trim.
  for (const char* wrong : {"setup-42", "Setup-42 ", ""}) {
    SCOPED_TRACE(wrong);
    Enter(wrong);
    EXPECT_TRUE(Shows("text=安装密码不正确"));
    EXPECT_EQ(Top(), "CModuleInstallerPwdView");
  }
  Shot("CModuleInstallerPwdView-wrong");
  Type("text", "S");
  EXPECT_FALSE(Shows("text_warn")) << "typing hides the warning";
  Enter("Setup-4");
  // Deleting has to clear both the typed text and the warning that the wrong entry has just
  // raised.
  Tap("btn_delete");
  EXPECT_FALSE(Shows("text_warn"));
  EXPECT_EQ(TextOf("text"), "");

  Enter("Setup-42");
  UntilScreen(screen::CModuleInstallerView);
  Back();
  EXPECT_EQ(Top(), "CModuleInstallerPwdView") << "the password page stays beneath";
}

// The drawer leads to the password page, and the password on to the page.
TEST_F(Installer, TheDrawerLeadsThereThroughThePassword) {
  SignIn();
  // Signing in comes first and the row is written over the demo's own, so the password entered
  // below is the one set here.
  TableCenter::o().OtherTable.insert_or_assign("install_pwd", {.name = "install_pwd", .content = "Setup-42"});
  Tap("topbar_left");
  Wait(1);
  Shot("CModuleMainIndex-drawer");
  Tap("installButton");
  UntilScreen(screen::CModuleInstallerPwdView);
  Enter("Setup-42");
  UntilScreen(screen::CModuleInstallerView);
  EXPECT_EQ(json::Write(cloud().LastRequest("getWifiChannelSuggest")), R"({"homeId":"home"})");
  EXPECT_EQ(TextOf("text_suggest"), "WIFI信道配置建议：1，6，11");
}

// The demo's own tables hold a password, so that the page can be opened in the window.
TEST_F(Installer, TheDemosTablesOpenThePage) {
  SignIn();
  Tap("topbar_left");
  Tap("installButton");
  // This test writes no row, so the password can only come from the demo's tables.
  Enter("666888");
  UntilScreen(screen::CModuleInstallerView);
}

TEST_F(Installer, WithoutAPasswordInTheTablesNothingOpens) {
  OpenWithPassword(nullptr);
  // A missing row must not be taken for an empty password, or confirming an empty field would open
  // the page.
  Enter("");
  EXPECT_TRUE(Shows("text=安装密码不正确"));
  EXPECT_EQ(Top(), "CModuleInstallerPwdView");
}

// Floor by floor, the V2 units and then the radio bridges; a unit of another generation has no row.
TEST_F(Installer, ListsEachFloorsV2UnitsThenItsBridgesWithTheirSignal) {
  // The -81 given here is what the first expected row rates as 很差.
  sim().homes().AddDevice("living", {{"_id", "living-bridge"},
                                     {"e_name", "客厅转发器"},
                                     {"e_type", "w485"},
                                     {"e_model", "wifizpdev"},
                                     {"props", {{"rssi", -81}}}});
  OpenWithPassword("Setup-42");
  Enter("Setup-42");
  UntilScreen(screen::CModuleInstallerView);
  EXPECT_EQ(json::Write(cloud().LastRequest("getWifiChannelSuggest")), R"({"homeId":"home"})");
  EXPECT_EQ(TextOf("text_suggest"), "WIFI信道配置建议：6，11，1");
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"客厅 客厅转发器", "很差"}, {"主卧 射频转发器", "--"}, {"书房 单元", "较强"}, {"影音室 单元", "较强"}};
  for (int i = 0; i < std::ssize(rows); ++i) {
    SCOPED_TRACE(i);
    const std::string row = "tableview/" + std::to_string(i);
    // Rows are addressed by their place in the list, which makes the order part of the check. A
    // row further down has to be scrolled to before it can be read.
    ScrollUntil("tableview", row);
    EXPECT_EQ(TextOf(row + "/text_tag"), rows[i].first);
    EXPECT_EQ(TextOf(row + "/n73"), rows[i].second);
  }
  // Index 3 is the fourth row, 影音室 单元. Its rating 较强 goes with page 4 of the signal picture.
  EXPECT_EQ(PageOf("tableview/3/n74"), "4");
  Shot("CModuleInstallerView");
}

TEST_F(Installer, AFailedOrEmptySuggestionKeepsOrShortensTheText) {
  cloud().Override("getWifiChannelSuggest", R"({"code":500,"codetxt":"服务器忙"})"_json);
  OpenWithPassword("Setup-42");
  Enter("Setup-42");
  UntilScreen(screen::CModuleInstallerView);
  // A refused request leaves the waiting text as it was; the server's message does not replace it.
  EXPECT_EQ(TextOf("text_suggest"), "正在获取 WIFI 信道配置建议……");
  Back();
  cloud().Override("getWifiChannelSuggest", R"({"code":200,"data":{"list":[]}})"_json);
  // Back leads to the password page, which still holds the right password, so confirming is enough
  // to open the installer page anew with the new answer.
  Tap("btn_ok");
  UntilScreen(screen::CModuleInstallerView);
  // An empty list is a valid answer: the waiting text goes and the heading stands with no channels
  // after it.
  EXPECT_EQ(TextOf("text_suggest"), "WIFI信道配置建议：");
}

}  // namespace
}  // namespace domovane
