#include "tests/sim/fixture.h"

namespace domovane::sim {
namespace {

using testing::HasSubstr;

using HelpPages = Simulated;

// The pages that the panels open lie on the simulator's own help site, so that the web view shows them, in
// the app's own look: its page and text, in units of the stage, so that they scale with the view.
TEST_F(HelpPages, AreServedWhereTheAppLooksForThem) {
  const std::string site = json::Text(sim->settings(), "HELP_WEB_URL");
  EXPECT_EQ(site, sim->cloud().HttpUrl("help/"));
  const std::pair<const char*, const char*> pages[] = {
      {"fan_yongqi.html", "智能月光扇"},    {"bedController.html", "温控床"},
      {"wifi24g.html", "如何连接2.4G网络"}, {"bathHeater.html", "语音玩转浴霸"},
      {"hanger.html", "语音玩转晾衣架"},    {"baiduReadme.html", "小度音箱"}};
  for (const auto& [page, title] : pages) {
    const io::HttpResponse response = Fetch(io::HttpRequest::Get(site + page));
    EXPECT_TRUE(response.ok()) << page << ": " << response.error;
    EXPECT_THAT(response.body, HasSubstr(std::string("<h1>") + title)) << page;
    for (const char* look : {"--u: calc(100vw / 750)", "background: #f3f5f8", "'Noto Sans CJK SC'"})
      EXPECT_THAT(response.body, HasSubstr(look)) << page;
  }
  const io::HttpResponse missing = Fetch(io::HttpRequest::Get(site + "nothing.html"));
  EXPECT_EQ(missing.status, 404);
}

}  // namespace
}  // namespace domovane::sim
