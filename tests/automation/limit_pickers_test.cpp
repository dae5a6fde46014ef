// The pickers of an automation's time and weather limits and of its delays, opened from the timer editor.
#include "automation/model/consts.h"
#include "automation/model/week_choice.h"
#include "editing/model/editing_state.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "navigation/adding.h"
#include "platform/ui/inspect.h"
#include "tests/automation/timer_journey.h"

namespace domovane {
namespace {

class LimitPickers : public TimerJourney {
 protected:
  void OpenNewTimer() {
    SignIn();
    Tap("tab_2");
    Tap("n87");
  }

  // `offer` is the button of the add pop-up.
  void Add(const char* offer) {
    ScrollUntil("thelist", "text=添加动作或限制");
    Tap("text=添加动作或限制");
    Tap(offer);
  }

  // The block "n15" that holds the wheels, one of which shares its name.
  static ui::Rect WheelBlock() {
    std::optional<ui::inspect::Shown> block;
    for (ui::inspect::Shown& shown : ui::inspect::Tree()) {
      const bool named = shown.path == "n15" || shown.path.ends_with("/n15");
      if (named && (!block || shown.path.size() < block->path.size())) block = std::move(shown);
    }
    return block ? block->rect : ui::Rect();
  }

  // The colour of the row of a wheel that shows `label`, as "#rrggbb".
  static std::string RowColor(std::string_view wheel, std::string_view label) {
    for (ui::Component* row :
         Screens::View(screen::CModuleTimeSelect)->content().Child<Wheel>(wheel).rows()) {
      if (row->text("n0") != label) continue;
      const Json color = row->Child("n0").Get("color");
      return color.is_string() ? std::string(color.get_string()) : json::Write(color);
    }
    return "no row " + std::string(label);
  }

  static DModelStudy& study() { return *CDataVoiceStudy::o().GetStudyData(); }
  static Json Limits() { return ToJson(study().filterItems); }
};

TEST_F(LimitPickers, ATimeLimitTakesItsDaysAndItsHours) {
  OpenNewTimer();
  Add("n178");
  EXPECT_EQ(TextOf("week/status"), "无限制");
  EXPECT_EQ(TextOf("time/status"), "无限制");

  Tap("week");
  Shot("CModuleWeekSelected-everyday");
  for (const char* day : {"周日", "周三", "周六"}) EXPECT_TRUE(Shows(std::string("text=") + day));
  ScrollUntil("list", "text=法定工作日（智能跳过节假日）");
  Tap("text=法定工作日（智能跳过节假日）");
  Tap("text=周三");
  Tap("confirmButton");
  EXPECT_EQ(TextOf("week/status"), "周三 ");

  Tap("time");
  EXPECT_TRUE(Shows("text=不限时间，全天都会执行"));
  Tap("n12");
  Turn("n15", 22);
  Turn("n20", 6);
  Turn("n21", 30);
  // The chosen row in the system's dark blue, the others in its pale violet grey.
  EXPECT_EQ(RowColor("n15/n15", "22时"), "#1b1b4e");
  EXPECT_EQ(RowColor("n15/n15", "21时"), "#8a8aa4");
  Shot("CModuleTimeSelect-range");
  Tap("confirmButton");
  EXPECT_EQ(TextOf("time/status"), "22:00-06:30");
  Shot("CModuleTimeLimit-set");
  Tap("back_btn");
  EXPECT_EQ(Limits(), R"([{"_id": null, "type": 1, "weekday": 8, "starttime": 79200, "endtime": 23400,
                          "weather": 0}])"_json);

  // Opened on the limit, the screen changes it in place; switched off, the range is gone.
  Tap("text=周三  22:00-06:30");
  Tap("time");
  EXPECT_FALSE(Shows("text=不限时间，全天都会执行"));
  EXPECT_EQ(WheelValue(screen::CModuleTimeSelect, "n15/n21"), 30);
  Tap("n12");
  Tap("confirmButton");
  Tap("back_btn");
  EXPECT_EQ(study().filterItems.size(), 1U);
  EXPECT_EQ(study().filterItems[0]->starttime, study().filterItems[0]->endtime);
  EXPECT_TRUE(Shows("text=周三 "));

  // Left at once, a new limit limits nothing.
  Add("n178");
  Tap("back_btn");
  EXPECT_EQ(ToJson(study().filterItems[1]),
            R"({"_id": null, "type": 1, "weekday": 127, "starttime": 0, "endtime": 0, "weather": 0})"_json);
}

TEST_F(LimitPickers, AWeatherLimitNeedsOneWeatherAtLeast) {
  OpenNewTimer();
  Add("n179");
  Tap("text=下雨");
  Tap("text=下雪");
  Tap("confirmButton");
  EXPECT_EQ(study().filterItems.at(0)->weather, 38);
  EXPECT_EQ(Top(), "CModuleSiderbarTimingEdit");

  Tap("text=天气为晴天、阴天、雾霾");
  for (const char* weather : {"晴天", "阴天", "雾霾"}) Tap(std::string("text=") + weather);
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请至少选择一个选项"));
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleWeatherSelect");
  Tap("back_btn");
  EXPECT_EQ(study().filterItems.at(0)->weather, 38);
}

TEST_F(LimitPickers, ADelayIsAddedAndChangedInPlace) {
  OpenNewTimer();
  Add("n168");
  Shot("CModuleDelay");
  Turn("n264", 1);
  Turn("n265", 30);
  Turn("n266", 15);
  Tap("n258");
  EXPECT_EQ(Top(), "CModuleSiderbarTimingEdit");
  ASSERT_EQ(study().items.size(), 1U);
  EXPECT_EQ(study().items[0]->delayTime, 5'415'000);

  Tap("text=1小时30分钟15秒");
  EXPECT_EQ(WheelValue(screen::CModuleDelay, "n264"), 1);
  EXPECT_EQ(WheelValue(screen::CModuleDelay, "n265"), 30);
  EXPECT_EQ(WheelValue(screen::CModuleDelay, "n266"), 15);
  Tap("n258");
  EXPECT_EQ(study().items.size(), 1U);

  // Backed out of, the row's delay no longer draws the next one from the pop-up onto itself.
  Tap("text=1小时30分钟15秒");
  Tap("backButton");
  Add("n168");
  Tap("n258");
  ASSERT_EQ(study().items.size(), 2U);
  EXPECT_EQ(study().items[0]->delayTime, 5'415'000);
  EXPECT_EQ(study().items[1]->delayTime, 0);
}

// The one-wheel picker of whole seconds, which only its id opens.
TEST_F(LimitPickers, ASecondsDelayOpensOnItsSecondAndIsChangedInPlace) {
  SignIn();
  CDataVoiceStudy::o().Enter(StudyEditParam{});
  auto delay = std::make_shared<DModelStudyItem>(DModelStudyItem{.type = CStudyConsts::TYPE_DELAY});
  study().items.push_back(delay);
  for (const auto& [delayTime, second] :
       {std::pair{0, 1}, {1000, 1}, {1999, 1}, {30'000, 30}, {62'000, 60}, {64'000, 60}, {65'000, 1}}) {
    delay->delayTime = delayTime;
    CDataVoiceStudy::o().SetEditItem(delay);
    Open(screen::DelayView);
    EXPECT_EQ(WheelValue(screen::DelayView, "list"), second) << delayTime;
    Back();
  }

  CDataVoiceStudy::o().SetEditItem(delay);
  Open(screen::DelayView);
  EXPECT_TRUE(Shows("text=2s"));
  Turn("list", 44);
  Tap("n258");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  ASSERT_EQ(study().items.size(), 1U);
  EXPECT_EQ(delay->delayTime, 45'000);
  EXPECT_EQ(CDataVoiceStudy::o().editItem(), nullptr);
}

// By the stage's height over the designed 1334, cut to two decimals; the block stays within the margins.
TEST_F(LimitPickers, TheTimeWheelsGrowWithTheStage) {
  SignIn();
  for (const auto& [height, scale] : {std::pair{1624, 1.21}, {1200, 0.89}, {1334, 1.0}}) {
    ui::inspect::ResizeWindow(750, height);
    AfterAction();
    for (const ScreenId<TimeRange>* id : {&screen::CModuleTimeSelect, &screen::CModuleSelectTime}) {
      Open(*id, {28800, 36000});
      EXPECT_DOUBLE_EQ(Screens::View(*id)->content().Child("n15").scaleX(), scale) << height;
      const ui::Rect block = WheelBlock();
      EXPECT_NEAR(block.x, 32, 1) << height;
      EXPECT_NEAR(block.x + block.width, 750 - 32, 1) << height;
      Back();
    }
  }
}

TEST_F(LimitPickers, EqualTimesAreNoRangeWhicheverTheyAre) {
  SignIn();
  TimeRange picked{-1, -1};
  CEventBus::o().AddEventListener(CDataConsts::KDataTimeSelect, Bind([&picked](const EventContext& event) {
                                    picked = event.Data<TimeRange>();
                                  }));
  Open(screen::CModuleTimeSelect, {28800, 28800});
  EXPECT_TRUE(Shows("text=不限时间，全天都会执行"));
  Shot("CModuleTimeSelect");  // on this run's stage, as the resizing journey may reach it first
  Tap("confirmButton");
  EXPECT_EQ(picked.startTime, 28800);
  EXPECT_EQ(picked.endTime, 28800);

  Open(screen::CModuleTimeSelect, {22 * 3600, 6 * 3600});
  Tap("n12");
  Tap("confirmButton");
  EXPECT_EQ(picked.startTime + picked.endTime, 0);
}

TEST_F(LimitPickers, TheSingleTimePickerGivesHoursAndMinutes) {
  SignIn();
  TimeRange picked{-1, -1};
  CEventBus::o().AddEventListener(CDataConsts::KDataSelectTime, Bind([&picked](const EventContext& event) {
                                    picked = event.Data<TimeRange>();
                                  }));
  Open(screen::CModuleSelectTime, {.startTime = 8 * 3600 + 15 * 60});
  // Its own picture, on this run's stage: another journey reaches it first on a resized one.
  Shot("CModuleSelectTime");
  EXPECT_EQ(WheelValue(screen::CModuleSelectTime, "n15/n15"), 8);
  EXPECT_EQ(WheelValue(screen::CModuleSelectTime, "n15/n16"), 15);
  Turn("n15", 7);
  Turn("n16", 30);
  Tap("confirmButton");
  EXPECT_EQ(picked.startTime, 27000);
}

// The ducted air conditioner's timer, reached from its settings, takes its time from the single picker.
TEST_F(LimitPickers, ADuctedTimerTakesItsTimeFromTheSinglePicker) {
  SignIn();
  OpenDuctedTimers("reception-ac");
  Tap("text=添加定时");
  Tap("time");
  UntilScreen(screen::CModuleSelectTime);
  TapRow("n15/n15", 9);  // Two blank rows lead each wheel.
  TapRow("n15/n16", 32);
  Tap("confirmButton");
  EXPECT_EQ(TextOf("time/n7"), "07:30");
  Tap("text=添加动作");
  Tap("text=摆风");
  Tap("confirmButton");
  const JsonObject sent = json::Object(cloud().LastRequest("setAirconditionDuctedTiming"), "studyData");
  EXPECT_EQ(json::Int(json::Array(sent, "filterItems").at(0), "starttime"), 7 * 3600 + 30 * 60);
}

TEST(WeekChoice, EntriesTickByTheRulesOfTheMask) {
  const auto entries = [](std::initializer_list<int> values, int ticked) {
    CheckList list;
    for (const int value : values) list.push_back({value, std::to_string(value), (value & ticked) == value});
    return list;
  };
  const auto sum = [](const CheckList& list) { return SumOfSelected(list); };
  const std::initializer_list<int> limitScreen = {1, 2, 4, 8, 16, 32, 64, 127, 256, 512};
  const std::initializer_list<int> ductedAir = {1, 2, 4, 8, 16, 32, 64, 127, 62, 65};

  struct Case {
    CheckList list;
    std::vector<int> taps;  // Indices.
    int expected;
  };
  const Case cases[] = {
      {entries(limitScreen, 127 - 127), {7}, 127},  // 无限制 ticks the days alone.
      {entries(limitScreen, 62), {8}, 256},         // A legal kind stands alone...
      {entries(limitScreen, 62), {8, 3}, 8},        // ...until a day is tapped.
      {entries(limitScreen, 0), {9, 9}, 512},       // And stays ticked when tapped again.
      {entries(ductedAir, 65), {8}, 62},            // Monday to Friday.
      {entries(ductedAir, 65), {8, 9}, 65},         // Then the weekend.
      {entries(limitScreen, 8), {3}, 0},            // The last day unticked.
  };
  for (Case test : cases) {
    for (const int tap : test.taps) TapWeekEntry(test.list, tap);
    EXPECT_EQ(sum(test.list), test.expected) << test.expected;
  }
}

}  // namespace
}  // namespace domovane
