#include "framework/view/scene.h"
#include "framework/widgets/wheel.h"
#include "home/model/cache/main_data.h"
#include "navigation/adding.h"
#include "navigation/speakers.h"
#include "platform/ui/ui.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class QuietHours : public Journey {
 protected:
  // 22:00 to 07:00, and single wake on.
  static constexpr char kShowroom[] = "showroom-speaker";
  // Neither set.
  static constexpr char kStudy[] = "study-speaker";

  void SetUp() override { SignIn(); }

  // By the speaker's page and its settings key.
  void OpenFrom(const char* speaker, const char* row) {
    OpenDeviceSettings(speaker);
    Tap(row);
    UntilScreen(screen::CModuleSoundBoxFuckoff);
  }

  static QELScene& Page() { return *Screens::View(screen::CModuleSoundBoxFuckoff); }
  static std::string Layout() { return Page().Child<ui::Controller>("c1").page(); }
  // "HH:MM-HH:MM" as the wheels stand.
  static std::string Period() {
    const auto value = [](const char* wheel) {
      return Page().Child<Wheel>(std::string("wheels/") + wheel).value();
    };
    return fmt::format("{:02}:{:02}-{:02}:{:02}", value("startHour"), value("startMin"), value("endHour"),
                       value("endMin"));
  }
  static bool SwitchOn() { return Page().Child<ui::Button>("selBtn").selected(); }

  Json Sent() { return cloud().LastRequest("remoteControll").at("props"); }
  static Json Period(int start, int end) {
    return JsonArray{JsonObject{{"name", "silenceStart"}, {"method", "set"}, {"value", start}},
                     JsonObject{{"name", "silenceEnd"}, {"method", "set"}, {"value", end}}};
  }
  void Refuse(const char* route, const char* text) {
    cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = route, .once = true, .text = text});
  }
};

TEST_F(QuietHours, APeriodAcrossMidnightIsShownChangedAndSentOnConfirm) {
  OpenFrom(kShowroom, "fuckoff");
  EXPECT_EQ(TextOf("topbar_title"), "免打扰");
  EXPECT_EQ(Layout(), "on");
  EXPECT_TRUE(SwitchOn());
  EXPECT_EQ(Period(), "22:00-07:00");
  Shot("CModuleSoundBoxFuckoff");

  Drag("startHour", 0, -80);  // One row up: half past ten is an hour later.
  Drag("endMin", 0, -240);
  EXPECT_EQ(Period(), "23:00-07:03");
  // Another device's news leaves the period being chosen alone.
  Sim("device set study-plug status 1");
  EXPECT_EQ(Period(), "23:00-07:03");

  // A refusal says why, and the page stays.
  Refuse("remoteControll", "音箱不在线");
  Tap("confirmButton");
  Until("text=音箱不在线");
  EXPECT_EQ(Top(), "CModuleSoundBoxFuckoff");
  Tap("confirmButton");
  EXPECT_EQ(Sent(), Period(23 * 3600, 7 * 3600 + 3 * 60));
  // The server took it: the page closes, and the speaker's record holds it as numbers.
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  const DevicePtr speaker = CDataMainData::o().GetDeviceByID(kShowroom);
  EXPECT_EQ(speaker->props->at("silenceStart"), Json(82800));
  EXPECT_EQ(speaker->props->at("silenceEnd"), Json(25380));
}

// The server takes a period after the user has left its page and opened it again: the new page's own refused
// period is not shown as taken.
TEST_F(QuietHours, ALateAcceptanceForAPageThatWasLeftClosesNoOther) {
  OpenFrom(kShowroom, "fuckoff");
  DelayOnce("remoteControll", 10);
  Tap("confirmButton");
  Wait(6);  // The busy indicator has given up.
  Tap("back_btn");
  Tap("fuckoff");
  UntilScreen(screen::CModuleSoundBoxFuckoff);
  Refuse("remoteControll", "音箱不在线");
  Tap("confirmButton");
  Until("text=音箱不在线");
  Wait(5);  // Past the late acceptance.
  EXPECT_EQ(Top(), "CModuleSoundBoxFuckoff");
  Tap("confirmButton");  // Its own acceptance closes it.
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
}

// A slow server outlasts the busy indicator: a second tap meanwhile sends nothing more, on either kind of
// page, and the answer frees the page for the next change.
TEST_F(QuietHours, ASecondTapWhileTheServerIsSlowSendsNothingMore) {
  const struct {
    const char* row;
    const char* key;
    const char* route;
  } cases[] = {{"fuckoff", "confirmButton", "remoteControll"}, {"n84", "selBtn", "soundboxUseBind"}};
  for (const auto& [row, key, route] : cases) {
    SCOPED_TRACE(route);
    OpenFrom(kShowroom, row);
    const std::size_t before = cloud().Requests(route).size();
    DelayOnce(route, 10);
    Tap(key);
    Wait(6);  // The busy indicator has given up.
    Tap(key);
    Wait(5);  // Past the answer.
    EXPECT_EQ(cloud().Requests(route).size(), before + 1);
    if (std::string(route) == "soundboxUseBind") {
      Refuse(route, "设置失败");
      Tap(key);
      Until("text=设置失败");
      Tap(key);  // A refusal frees the switch too.
      EXPECT_EQ(cloud().Requests(route).size(), before + 3);
    }
    GoHome();
  }
}

TEST_F(QuietHours, SwitchedOnItStartsAtMidnightToSixAndSwitchedOffItSendsNone) {
  OpenFrom(kStudy, "fuckoff");
  EXPECT_EQ(Layout(), "off");
  EXPECT_FALSE(Shows("startHour"));
  Shot("CModuleSoundBoxFuckoff-off");
  Tap("selBtn");
  EXPECT_EQ(Layout(), "on");
  EXPECT_EQ(Period(), "00:00-06:00");
  EXPECT_THAT(cloud().Requests("remoteControll"), testing::IsEmpty());  // Nothing before confirm.
  Tap("confirmButton");
  EXPECT_EQ(Sent(), Period(0, 21600));
  EXPECT_EQ(TextOf("fuckoff/status"), "开启");

  Tap("fuckoff");
  EXPECT_EQ(Period(), "00:00-06:00");
  Tap("selBtn");
  EXPECT_EQ(Layout(), "off");
  Tap("confirmButton");
  EXPECT_EQ(Sent(), Period(-1, -1));
  EXPECT_EQ(TextOf("fuckoff/status"), "关闭");
}

// The speaker's own report of its period is taken as it comes; one that is no period shows none.
TEST_F(QuietHours, WhatTheSpeakerReportsIsShownWhereItMakesSense) {
  const struct {
    const char* start;
    const char* end;
    const char* layout;
    const char* period;
  } cases[] = {
      {"-1", "25200", "on", "00:00-07:00"},  // One side unset shows as midnight.
      {"30600", "30600", "on", "08:30-08:30"}, {"-1", "-1", "off", nullptr},
      {"99999", "25200", "off", nullptr},      {"abc", "25200", "off", nullptr},
      {"", "25200", "off", nullptr},
  };
  OpenFrom(kStudy, "fuckoff");
  for (const auto& [start, end, layout, period] : cases) {
    SCOPED_TRACE(std::string(start) + " " + end);
    Sim(fmt::format("device set {} silenceStart '{}'", kStudy, start));
    Sim(fmt::format("device set {} silenceEnd {}", kStudy, end));
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(SwitchOn(), std::string(layout) == "on");
    if (period) EXPECT_EQ(Period(), period);
  }
}

TEST_F(QuietHours, SingleWakeIsSentAtEachTapAndFollowsTheSpeaker) {
  OpenFrom(kShowroom, "n84");
  EXPECT_EQ(TextOf("topbar_title"), "独醒功能");
  EXPECT_EQ(Layout(), "singleWake");
  EXPECT_FALSE(Shows("confirmButton"));
  EXPECT_TRUE(SwitchOn());
  Shot("CModuleSoundBoxFuckoff-singleWake");

  Refuse("soundboxUseBind", "设置失败");
  Tap("selBtn");
  Until("text=设置失败");
  EXPECT_TRUE(SwitchOn());
  Tap("selBtn");
  EXPECT_EQ(cloud().LastRequest("soundboxUseBind"),
            JsonObject({{"deviceId", kShowroom}, {"useBind", false}}));
  EXPECT_FALSE(SwitchOn());
  EXPECT_EQ(Top(), "CModuleSoundBoxFuckoff");  // A single-wake change does not close the page.
  Tap("selBtn");
  EXPECT_EQ(json::Bool(cloud().LastRequest("soundboxUseBind"), "useBind"), true);
  EXPECT_TRUE(SwitchOn());
  Tap("back_btn");
  EXPECT_EQ(TextOf("n84/status"), "开启");
}

TEST_F(QuietHours, WithoutASpeakerNothingIsSent) {
  Open(screen::CModuleSoundBoxFuckoff, {nullptr, SoundBoxSettingParam::kQuietHours});
  EXPECT_EQ(Layout(), "off");
  Tap("selBtn");
  Tap("confirmButton");
  EXPECT_THAT(cloud().Requests("remoteControll"), testing::IsEmpty());
}

}  // namespace
}  // namespace domovane
