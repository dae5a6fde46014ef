// A screen reader on the app: every control that takes a tap or text says what it is, and a press
// through the reader does what a tap does.
#include <fmt/format.h>

#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;

struct ScreenReader : Journey {
  // The controls in view that a screen reader finds no name for.
  static std::vector<std::string> Unnamed() {
    std::vector<std::string> unnamed;
    for (const ui::inspect::Shown& shown : ui::inspect::Tree()) {
      const bool inView = shown.visible.width > 1 && shown.visible.height > 1;
      if (!inView || !(shown.hasClickHandler || shown.input)) continue;
      const auto spoken = ui::inspect::SpokenOf(shown);
      if (!spoken || spoken->name.empty()) unnamed.push_back(shown.path);
    }
    return unnamed;
  }
};

TEST_F(ScreenReader, NamesEveryControlOfTheLogin) {
  Start();
  EXPECT_EQ(ui::inspect::SpokenOf(*Find("loginButton")), (ui::inspect::Spoken{"button", "登录"}));
  EXPECT_EQ(ui::inspect::SpokenOf(*Find("mobileText")), (ui::inspect::Spoken{"text field", "请输入手机号"}));
  EXPECT_EQ(ui::inspect::SpokenOf(*Find("passwordText")), (ui::inspect::Spoken{"text field", "请输入密码"}));
  EXPECT_THAT(Unnamed(), IsEmpty()) << "the login";
}

TEST_F(ScreenReader, NamesEveryControlOfAPanel) {
  SignIn();
  OpenDevice("living-tv");
  EXPECT_THAT(Unnamed(), IsEmpty()) << "the television";
  EXPECT_EQ(ui::inspect::SpokenOf(*Find("back")), (ui::inspect::Spoken{"button", "返回"}));
  EXPECT_EQ(ui::inspect::SpokenOf(*Find("closeButton")), (ui::inspect::Spoken{"button", "电源"}));
}

TEST_F(ScreenReader, PressesAsATapDoes) {
  Start();
  ASSERT_TRUE(ui::inspect::PressAsAScreenReader(*Find("loginButton")));
  Wait(0.5);
  EXPECT_TRUE(Shows("text=用户名和密码不能为空"));
}

}  // namespace
}  // namespace domovane
