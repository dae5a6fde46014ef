#include "framework/scene/director.h"
#include "navigation/panels.h"
#include "platform/ui/ui.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

using FanExtraKeys = PanelJourney;

TEST_F(FanExtraKeys, ShowNinePlacesUnderTheFansName) {
  SignIn();
  GoHome();
  Open(screen::CModuleFannerExtend, Cached("study-fan"));
  EXPECT_EQ(TextOf("topbar_title"), "风扇");
  EXPECT_EQ(QELDirector::o().runningScene()->Child<ui::List>("n121").count(), 9);
  // Each place reads as the key of its place in the board, row by row.
  for (const auto& [row, title] : {std::pair{"n121/0/title", "按键 1"},
                                   {"n121/2/title", "按键 3"},
                                   {"n121/3/title", "按键 4"},
                                   {"n121/8/title", "按键 9"}}) {
    EXPECT_EQ(TextOf(row), title);
  }
  // The fan's panel is not open, so there is no device to ask for keys.
  EXPECT_TRUE(cloud().Requests("getExtraKeys").empty());
  Shot("CModuleFannerExtend");
  Tap("back");
  EXPECT_NE(Top(), "CModuleFannerExtend");

  Open(screen::CModuleFannerExtend, nullptr);
  EXPECT_FALSE(Shows("settingButton"));
  Tap("back");
}

}  // namespace
}  // namespace domovane
