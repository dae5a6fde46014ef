// A screen reader on the app: every control that takes a tap or text says what it is, and a press
// through the reader does what a tap does.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "home/model/cache/main_data.h"
#include "navigation/panels.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;

// The home's two hidden taps that open the debug pages, under the greeting and in the corner beside it: not
// meant for users, so a reader need not find them.
const std::set<std::string> kHidden = {"normalLayer/homePage/middleBlankContent/n232",
                                       "normalLayer/homePage/middleBlankContent/n238"};

struct ScreenReader : Journey {
  // The controls in view, a list's rows among them, that a screen reader finds no name for, or only a glyph's
  // own name in place of words.
  static std::vector<std::string> Unnamed() {
    std::vector<std::string> unnamed;
    const std::vector<ui::inspect::Shown> tree = ui::inspect::Tree();
    // A row that a control of its own covers whole is read through that control.
    const auto covered = [&](const ui::inspect::Shown& row) {
      return std::ranges::any_of(tree, [&](const ui::inspect::Shown& inner) {
        return inner.hasClickHandler && inner.path.starts_with(row.path + '/') &&
               inner.rect.width == row.rect.width && inner.rect.height == row.rect.height;
      });
    };
    for (const ui::inspect::Shown& shown : tree) {
      const bool inView = shown.visible.width > 1 && shown.visible.height > 1;
      const bool row = shown.row && !shown.hasClickHandler && !covered(shown);
      if (!inView || !(shown.hasClickHandler || shown.input || row) || kHidden.contains(shown.path)) continue;
      const auto spoken = ui::inspect::SpokenOf(shown);
      const bool latin = spoken && std::ranges::all_of(spoken->name, [](char c) {
                           return (c >= 'a' && c <= 'z') || c == '_';
                         });
      if (!spoken || spoken->name.empty() || latin) unnamed.push_back(shown.path);
    }
    return unnamed;
  }

  static ui::inspect::Spoken SpokenAt(const std::string& path) {
    for (const ui::inspect::Shown& shown : ui::inspect::Tree()) {
      if (shown.path == path) return ui::inspect::SpokenOf(shown).value_or(ui::inspect::Spoken{});
    }
    return {};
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

TEST_F(ScreenReader, NamesEveryControlOfTheHome) {
  SignIn();
  const std::string body = "normalLayer/homePage/middleBlankContent/";
  EXPECT_THAT(Unnamed(), IsEmpty()) << "the home";
  // A row and its switch by the device, a room by its name, an icon by what it does.
  const std::string name = Find(body + "list_device/0/text_name")->text;
  EXPECT_EQ(SpokenAt(body + "list_device/0"), (ui::inspect::Spoken{"button", name}));
  EXPECT_EQ(SpokenAt(body + "list_device/0/btn_open"), (ui::inspect::Spoken{"check box", name}));
  EXPECT_EQ(SpokenAt(body + "list_house/1"), (ui::inspect::Spoken{"button", "主卧"}));
  EXPECT_EQ(SpokenAt(body + "n230"), (ui::inspect::Spoken{"button", "住宅地址"}));
  EXPECT_EQ(SpokenAt(body + "topbar/topbar_right"), (ui::inspect::Spoken{"button", "添加"}));
  EXPECT_EQ(SpokenAt("normalLayer/homePage/tabBar/tab_3"), (ui::inspect::Spoken{"tab", "语音"}));

  Tap("normalLayer/homePage/tabBar/tab_2");
  Wait(0.5);
  EXPECT_THAT(Unnamed(), IsEmpty()) << "the timers";
}

TEST_F(ScreenReader, NamesEveryControlOfOtherFamilies) {
  SignIn();
  for (const std::string device : {"bedside-lamp", "living-ac", "living-curtain", "bath-corvane",
                                   "bath-corvane080", "bath-huadi", "bath-s8", "bath-pinge"}) {
    OpenDevice(device);
    EXPECT_THAT(Unnamed(), IsEmpty()) << device;
    GoHome();
  }
}

TEST_F(ScreenReader, NamesEveryControlOfTheRadioBedRobotAndSmallDevicePanels) {
  SignIn();
  for (const std::string device :
       {"kitchen-door", "bedroom-screen", "bedroom-aroma", "bedroom-bed", "study-bed", "study-robot",
        "study-cube", "study-sensor", "study-plug", "study-scenes"}) {
    OpenDevice(device);
    Wait(0.5);
    EXPECT_THAT(Unnamed(), IsEmpty()) << device;
    GoHome();
  }
  OpenHouse("studio");
  OpenDevice("showroom-corvane-panel");
  EXPECT_THAT(Unnamed(), IsEmpty());
}

TEST_F(ScreenReader, NamesEveryControlOfTheBathHeatersPages) {
  SignIn();
  OpenDevice("bath-heater");
  const DevicePtr heater = CDataMainData::o().GetDeviceByID("bath-heater")->ShallowCopy();
  for (const auto* page :
       {&screen::CModuleSwingwindAngle, &screen::CModuleTargetTemperature, &screen::CModuleBathType}) {
    Open(*page, heater);
    EXPECT_THAT(Unnamed(), IsEmpty()) << page->name;
    Tap("back_btn");
  }
  Open(screen::YubaViewold, {.data = heater, .type = PanelMode::Control});
  EXPECT_THAT(Unnamed(), IsEmpty()) << "the older panel";
}

TEST_F(ScreenReader, PressesARowAsATapDoes) {
  SignIn();
  const std::string home = Top();
  ASSERT_TRUE(
      ui::inspect::PressAsAScreenReader(*Find("normalLayer/homePage/middleBlankContent/list_device/0")));
  Wait(1);
  EXPECT_NE(Top(), home) << "the device's screen opens";
}

TEST_F(ScreenReader, PressesAsATapDoes) {
  Start();
  ASSERT_TRUE(ui::inspect::PressAsAScreenReader(*Find("loginButton")));
  Wait(0.5);
  EXPECT_TRUE(Shows("text=用户名和密码不能为空"));
}

}  // namespace
}  // namespace domovane
