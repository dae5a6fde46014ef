// The timer list, the timer editor and the pickers of its repeat kind, date and time.
#include <functional>

#include "automation/model/consts.h"
#include "automation/model/timing.h"
#include "automation/model/timing_text.h"
#include "editing/model/editing_state.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "framework/tools/time_convert.h"
#include "home/model/cache/main_data.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/engine/clock.h"
#include "sim/demo/demo.h"
#include "tests/automation/timer_journey.h"

namespace domovane {
namespace {

// Drives the pages by element id, and an id changes its meaning with the page. In the editor n71,
// n72 and n73 are the repeat, time and date rows and n53 saves. On the time picker n70 to n72 are
// the hour, minute and second wheels, on the date picker year, month and day, and n53 confirms.
class Timers : public TimerJourney {
 protected:
  void OpenList() {
    SignIn();
    Tap("tab_2");
  }

  // Goes straight into the simulated account, so it has to run before OpenList for the timer to be
  // in the first list.
  void StoreTimer(const Json& timer) { sim().account().List("timers").push_back(timer); }

  // Dereferences the model unchecked. It is null once the editor has been left, so call this only
  // while a timer is being edited.
  static DModelTimingModel& edited() { return *CDataTiming::o().editModel(); }
};

TEST_F(Timers, ANewDailyTimerIsSetSavedAndListed) {
  OpenList();
  EXPECT_TRUE(Shows("text=每天 07:30"));
  EXPECT_TRUE(Shows("text=每周五 20:30"));
  EXPECT_TRUE(Shows("text=遮光帘 开合 打开"));
  Tap("n87");
  EXPECT_EQ(TextOf("n71/n7"), "单次");
  EXPECT_EQ(TextOf("n73/n7"), TimeConvert::Now().Format("MM月dd日"));
  // A new single timer starts now, which is past by the time it is saved.
  Tap("n53");
  EXPECT_TRUE(Shows("text=定时操作需要设置在当前时间之后"));
  Wait(3);  // The toast goes before the next page is pictured.

  Tap("n71");
  Tap("text=每天");
  // A daily timer has no date: the row reads 无, and tapping it opens no picker, so the editor
  // stays on top.
  EXPECT_EQ(TextOf("n73/n7"), "无");
  Tap("n73");
  EXPECT_EQ(Top(), "CModuleSiderbarTimingEdit");
  Tap("n53");
  EXPECT_TRUE(Shows("text=请设置匹配指令"));

  AddLampAction();
  EXPECT_EQ(Top(), "CModuleSiderbarTimingEdit");
  Tap("n72");
  Turn("n70", 7);
  Turn("n71", 5);
  Turn("n72", 0);
  Tap("n53");
  EXPECT_EQ(TextOf("n72/n7"), "07:05:00");

  // Only the first save is refused, so the next tap can go through. The editor has to keep
  // 07:05:00 after the refusal, or that second save would send another time.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "addTiming", .once = true});
  Tap("n53");
  EXPECT_EQ(Top(), "CModuleSiderbarTimingEdit");
  EXPECT_EQ(TextOf("n72/n7"), "07:05:00");
  // Late, it is sent once however often the button is tapped.
  TapAgainWhileSlow("addTiming", "n53", 8);
  Wait(4);
  EXPECT_EQ(cloud().Requests("addTiming").size(), 2U);
  // A new timer has no id yet, hence the null. 07:05 is 7 * 3,600,000 + 5 * 60,000 = 25,500,000
  // milliseconds after midnight, sent as text and without any date or weekday.
  EXPECT_EQ(SentSchedule("addTiming"), R"({"_id": null, "repeat": "EVERYDAY", "dayTime": "25500000"})"_json);
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_TRUE(Shows("text=每天 07:05"));
  EXPECT_TRUE(Shows("text=落地灯 开关 打开"));
}

TEST_F(Timers, AListedTimerIsChangedInPlaceAndDeleted) {
  OpenList();
  Tap("text=每周五 20:30");
  EXPECT_EQ(TextOf("n73/n7"), "每周五");
  EXPECT_TRUE(Shows("text=电视 开关 打开等"));
  Shot("CModuleSiderbarTimingEdit-listed");
  // What this row opens follows the repeat kind: weekdays here, days of the month once the kind is
  // 每月. Tapping an entry takes it at once, without a confirming n53.
  Tap("n73");
  Shot("CModuleSiderbarTimingCount-weekdays");
  Tap("text=每周日");
  EXPECT_EQ(TextOf("n73/n7"), "每周日");
  Tap("n71");
  Tap("text=每月");
  // The day of the month was unset, so it is today's.
  EXPECT_EQ(edited().monthDay, TimeConvert::Now().day());
  Tap("n73");
  ScrollUntil("n51", "text=每月31号");
  Tap("text=每月31号");
  Tap("n53");
  EXPECT_EQ(json::Text(SentSchedule("editTiming"), "_id"), "timer-movie");
  EXPECT_EQ(json::Text(SentSchedule("editTiming"), "monthDay"), "31");
  EXPECT_TRUE(Shows("text=每月31号 10:30"));

  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "deleteTiming", .once = true});
  // The first round meets the refusal and the timer stays; the second succeeds and it goes. Row 0
  // is the 07:30 timer in both.
  for (const bool kept : {true, false}) {
    Tap("list/0/deleteButton");
    EXPECT_TRUE(Shows("text=您是否要删除该定时操作？"));
    Tap("content/confirmButton");
    EXPECT_EQ(Shows("text=每天 07:30"), kept);
  }
  EXPECT_EQ(cloud().LastRequest("deleteTiming"), R"({"timingID": "timer-wake"})"_json);
  EXPECT_TRUE(Shows("text=您已经删除该操作"));

  // Late, a timer is deleted once however often its delete is confirmed, and nothing says it was not there.
  Wait(3);
  ConfirmAgainWhileSlow("deleteTiming", "list/0/deleteButton", 8);
  // The refused delete, the accepted one and one late one make three. A second late request would
  // find the timer gone and bring up the message checked next.
  EXPECT_EQ(cloud().Requests("deleteTiming").size(), 3U);
  EXPECT_FALSE(Shows("text=该定时已不存在"));
  EXPECT_TRUE(Shows("text=您已经删除该操作"));
}

// A save answered after its editor was left does not close the editor open now, with what it holds.
TEST_F(Timers, ASaveAnsweredAfterItsEditorWasLeftLeavesTheNextEditorOpen) {
  OpenList();
  Tap("text=每周五 20:30");
  TapWhileSlow("editTiming", "n53", 12);
  // No picker was opened, so this leaves without a question while the save is still under way. The
  // actions in CDataVoiceStudy belong to whichever editor is open, so a late answer that cleared
  // them would empty the new timer.
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  Tap("n87");
  AddLampAction();
  Wait(7);
  EXPECT_EQ(Top(), "CModuleSiderbarTimingEdit");
  EXPECT_FALSE(CDataVoiceStudy::o().GetStudyData()->items.empty());
  EXPECT_EQ(cloud().Requests("editTiming").size(), 1U);
}

// Opening a picker is what makes leaving ask, not a changed value: after backing out of the repeat
// picker the row still reads 单次, yet the question comes.
TEST_F(Timers, LeavingAsksOnceAPickerHasBeenOpened) {
  OpenList();
  Tap("n87");
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMainIndex");

  Tap("n87");
  Tap("n71");
  Tap("back_btn");
  EXPECT_EQ(TextOf("n71/n7"), "单次");
  Tap("back_btn");
  EXPECT_TRUE(Shows("text=您的修改将不会保存，是否直接返回？"));
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_EQ(CDataTiming::o().editModel(), nullptr);
  EXPECT_EQ(CDataVoiceStudy::o().GetStudyData(), nullptr);
}

TEST_F(Timers, MidnightIsATimeAndADateKeepsOnlyTheDay) {
  // Zero is a real dayTime and must not be taken for unset, neither in the row nor when the picker
  // is confirmed without a turn.
  StoreTimer(R"({"_id": "timer-midnight", "repeat": "EVERYDAY", "dayTime": 0,
                 "studyData": {"homeId": "home", "items": [{"type": 6, "delayTime": 1000}]}})"_json);
  OpenList();
  Tap("text=每天 00:00");
  EXPECT_EQ(TextOf("n72/n7"), "00:00:00");
  Tap("n72");
  Shot("CModuleSiderbarTimingSetTime-midnight");
  Tap("n53");
  EXPECT_EQ(edited().dayTime, 0);
  EXPECT_EQ(TextOf("n72/n7"), "00:00:00");

  // A single timer: the date picker keeps the day and sets the time to midnight.
  Tap("n71");
  Tap("text=单次");
  Tap("n73");
  // Turn takes positions, not values: 1 is next year, 2 is March and 9 is the 10th.
  Turn("n70", 1);
  Turn("n71", 2);
  Turn("n72", 9);
  Tap("n53");
  const DateTime chosen = TimeConvert::GetTime(edited().time);
  EXPECT_EQ(chosen.Format("yyyy-MM-dd HH:mm:ss"),
            fmt::format("{}-03-10 00:00:00", TimeConvert::Now().year() + 1));
  EXPECT_EQ(TextOf("n72/n7"), "00:00:00");
  Tap("n72");
  // Only the hour is turned. The time picker has to keep the date already held in the same time
  // field.
  Turn("n70", 21);
  Tap("n53");
  EXPECT_EQ(TimeConvert::GetTime(edited().time).Format("MM-dd HH:mm:ss"), "03-10 21:00:00");
}

TEST_F(Timers, TheDayWheelFollowsTheMonth) {
  SignIn();
  // Set before the editor opens, because a new timer starts at the present moment. In January,
  // position 0 of the month wheel is month 1, and 2027 is no leap year, which the 28 below needs.
  Clock::o().SetUnixMillis(DateTime(2027, 1, 20, 9, 0).unixMillis());
  Tap("tab_2");
  Tap("n87");
  Tap("n73");
  // This month starts today for a single timer.
  Turn("n72", 0);
  EXPECT_EQ(WheelValue(screen::CModuleSiderbarTimingSetDate, "n72"), 20);
  Turn("n71", 1);
  Turn("n72", 0);
  EXPECT_EQ(WheelValue(screen::CModuleSiderbarTimingSetDate, "n72"), 1);
  Turn("n71", 2);
  // Position 30 is March 31. February has no such day, so turning the month back pulls the day
  // down to the 28th.
  Turn("n72", 30);
  Turn("n71", 1);
  EXPECT_EQ(WheelValue(screen::CModuleSiderbarTimingSetDate, "n72"), 28);
  Tap("n53");
  EXPECT_EQ(TimeConvert::GetTime(edited().time).Format("yyyy-MM-dd"), "2027-02-28");
}

TEST_F(Timers, DamagedTimersStillListAndOpen) {
  cloud().Override("timingList", R"({"code": 200, "data": [
    {"_id": "bare", "repeat": "HOURLY", "studyData": null},
    {"_id": "odd", "repeat": "EVERYMONTH", "monthDay": 40, "weekDay": -3, "dayTime": -5,
     "studyData": {"homeId": "home", "items": [{"type": 1, "deviceId": "gone"}]}},
    {"_id": "listless", "repeat": "EVERYDAY", "dayTime": 3600000,
     "studyData": {"homeId": "home", "items": null, "filterItems": null}},
    {"_id": "strange", "repeat": "EVERYDAY", "dayTime": 7200000, "resultStr": "拉上窗帘等",
     "studyData": {"homeId": "home", "filterItems": [{"type": 9}],
                   "items": [{"type": 42, "targetSentence": "拉上窗帘"}, null, {"type": 1, "deviceId": "gone"}]}}
  ]})"_json);
  OpenList();
  // Numbers out of range are shown, not dropped: day 40 stays 40, and -5 milliseconds wraps round
  // to just before midnight, 23:59. An unknown repeat kind gets words in place of a time.
  Until("text=每月40号 23:59");
  EXPECT_TRUE(Shows("text=执行时间未知"));
  Shot("CModuleSiderbarTiming-damaged");

  // Missing lists are empty ones; an action of a kind the app does not know keeps its words.
  Tap("text=每天 01:00");
  EXPECT_TRUE(Shows("text=添加动作或限制"));
  EXPECT_FALSE(Shows("text= 需满足以下限制"));
  Tap("back_btn");
  Tap("text=每天 02:00");
  EXPECT_TRUE(Shows("text=拉上窗帘"));
  EXPECT_TRUE(Shows("text= 需满足以下限制"));
  // The server no longer has it: the refusal shows, and the editor keeps what it holds.
  Tap("n53");
  EXPECT_TRUE(Shows("text=该定时已不存在"));
  const JsonObject timingData = json::Object(cloud().LastRequest("editTiming"), "timingData");
  const JsonArray& sent = json::Array(json::Object(timingData, "studyData"), "items");
  // Of the three items one is sent: the null and the action for a device that is gone are dropped,
  // while the unknown kind 42 is passed on.
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(json::Int(sent[0], "type"), 42);
  EXPECT_EQ(Top(), "CModuleSiderbarTimingEdit");
  EXPECT_TRUE(Shows("text=拉上窗帘"));
  Tap("back_btn");
  Until("text=每月40号 23:59");
  Tap("text=每月40号 23:59");
  // Opening the picker makes the last back ask, hence the confirm tap at the end. This timer's one
  // action is for a missing device, so the save finds nothing to do.
  Tap("n73");
  Tap("back_btn");
  Tap("n53");
  EXPECT_TRUE(Shows("text=请设置匹配指令"));
  Tap("back_btn");
  Tap("content/confirmButton");

  // The tab follows the house.
  cloud().Override("timingList", R"({"code": 200, "data": []})"_json);
  CDataMainData::o().switchHouse("studio");
  AfterAction();
  EXPECT_FALSE(Shows("text=每月40号 23:59"));
  EXPECT_EQ(cloud().LastRequest("timingList"), R"({"homeId": "studio"})"_json);
  EXPECT_TRUE(Shows("text=还没有定时"));
  Wait(3);  // The toast goes before the list is pictured.
  Shot("CModuleSiderbarTiming-empty");
}

// The list of the home left behind, late, does not fill the next one's.
TEST_F(Timers, ALateListOfTheHomeLeftBehindIsDropped) {
  OpenList();
  EXPECT_TRUE(Shows("text=每周五 20:30"));
  // The delay holds up only the next request, the one made on leaving the chat. The request for
  // studio overtakes it, and Wait(9) outlasts the delay of 8, so the old home's answer comes last.
  DelayOnce("timingList", 8);
  Tap("tab_3");
  Back();  // Leaving the chat asks for the list again.
  CDataMainData::o().switchHouse("studio");
  AfterAction();
  EXPECT_EQ(cloud().LastRequest("timingList"), R"({"homeId": "studio"})"_json);
  Wait(9);
  EXPECT_FALSE(Shows("text=每周五 20:30"));
  EXPECT_TRUE(CDataTiming::o().timingList.empty());
}

// A tab that the server has refused shows no timers of the account or the house left behind: opening one of
// those would save it into this house.
TEST_F(Timers, TheTimersOfTheAccountOrHouseLeftBehindGoWhenTheServerRefuses) {
  const std::pair<const char*, std::function<void()>> leavings[] = {
      {"a logout",
       [this] {
         Broadcast(CDataConsts::KDataUserLoginOut);
         UntilScreen(screen::CModuleLogin);
         SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
         UntilScreen(screen::CModuleMainIndex);
         Tap("tab_2");
       }},
      {"another house", [] { CDataMainData::o().switchHouse("studio"); }},
  };
  OpenList();
  AllowLog("timingList");
  for (const auto& [leaving, leave] : leavings) {
    // Coming back to the tab fetches the list again from a willing server. Without that the second
    // case would start with an empty list and prove nothing.
    Tap("tab_1");
    Tap("tab_2");
    ASSERT_TRUE(Shows("text=每周五 20:30")) << leaving;
    // Without once the refusal holds until Clear, so a repeated request cannot fill the list
    // meanwhile.
    cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "timingList"});
    leave();
    AfterAction();
    EXPECT_FALSE(Shows("text=每周五 20:30")) << leaving;
    EXPECT_FALSE(Shows("list/0/deleteButton")) << leaving;
    cloud().faults().Clear();
  }
}

TEST_F(Timers, TheBroadcastTimeIsTheNextSuchMomentByThePhone) {
  SignIn();
  // At 23:30 the time 08:00 has passed and means the 21st, while 23:45 is still ahead and stays on
  // the 20th.
  Clock::o().SetUnixMillis(DateTime(2027, 1, 20, 23, 30).unixMillis());
  DateTime heard;
  CEventBus::o().AddEventListener(CEventConsts::TimingBroadcast, Bind([&heard](const EventContext& event) {
                                    heard = event.Data<DateTime>();
                                  }));
  for (const auto& [hour, minute, expected] :
       {std::tuple{8, 0, "2027-01-21 08:00"}, std::tuple{23, 45, "2027-01-20 23:45"}}) {
    // With broadcast set, the picker hands its result to the TimingBroadcast listeners and touches
    // no timer, hence the null model at the end.
    Open(screen::CModuleSiderbarTimingSetTime, {.broadcast = true});
    Turn("n70", hour);
    Turn("n71", minute);
    Turn("n72", 0);
    Tap("n53");
    EXPECT_EQ(heard.Format("yyyy-MM-dd HH:mm"), expected);
  }
  EXPECT_EQ(CDataTiming::o().editModel(), nullptr);
}

// Each also opens by its id alone, with nothing being edited, and closes again.
TEST_F(Timers, EveryPickerOpensByItsIdAlone) {
  SignIn();
  for (const AnyScreenId* id : std::initializer_list<const AnyScreenId*>{
           &screen::CModuleSiderbarTimingEdit, &screen::CModuleSiderbarTimingCount,
           &screen::CModuleSiderbarTimingSetDate, &screen::CModuleSiderbarTimingSetTime,
           &screen::CModuleTimeLimit, &screen::CModuleTimeSelect, &screen::CModuleSelectTime,
           &screen::CModuleWeekSelected, &screen::CModuleWeatherSelect, &screen::CModuleDelay}) {
    Open(*id);
    EXPECT_EQ(Top(), id->name);
    Back();
    EXPECT_EQ(Top(), "CModuleMainIndex") << id->name;
  }
}

// The present moment is passed in, so the clock has no say. The year is written only where it
// differs from that moment's: 2026-12-31 carries it, 2027-01-30 does not.
TEST(TimingText, TellsWhenATimerFires) {
  const DateTime now(2027, 1, 31, 10, 0);
  const auto once = [](DateTime moment) {
    return DModelTimingModel{.time = moment.unixMillis(), .repeat = DModelTimingModel::kOnce};
  };
  const std::pair<DModelTimingModel, const char*> cases[] = {
      {once(DateTime(2027, 2, 1, 7, 5)), "02月01日 07:05"},
      {once(DateTime(2027, 1, 30, 7, 5)), "01月30日 07:05"},
      {once(DateTime(2026, 12, 31, 7, 5)), "2026年12月31日 07:05"},
      {once(DateTime(2027, 1, 31, 22, 0)), "今天 22:00"},
      {{.weekDay = 7, .dayTime = 25'500'000, .repeat = "EVERYWEEK"}, "每周日 07:05"},
      {{.monthDay = 5, .dayTime = 25'500'000, .repeat = "EVERYMONTH"}, "每月5号 07:05"},
      {{.dayTime = 0, .repeat = "EVERYDAY"}, "每天 00:00"},
      {{.repeat = "HOURLY"}, ""},
  };
  for (const auto& [timer, expected] : cases) EXPECT_EQ(TimingListDate(timer, now), expected) << expected;
  // Tomorrow and the day after have words of their own; the third day on is written as a date.
  EXPECT_EQ(TimingListDate(once(DateTime(2027, 1, 2)), DateTime(2027, 1, 1)), "明天 00:00");
  EXPECT_EQ(TimingListDate(once(DateTime(2027, 1, 3)), DateTime(2027, 1, 1)), "后天 00:00");
  EXPECT_EQ(TimingListDate(once(DateTime(2027, 1, 4)), DateTime(2027, 1, 1)), "01月04日 00:00");
}

TEST(TimingText, NamesDaysAndKnowsLeapYears) {
  EXPECT_EQ(CDataTiming::GetChDay(7), "日");
  // Days run from 1 to 7, Sunday last. The joined text is empty only if both neighbours of that
  // range give nothing.
  EXPECT_EQ(CDataTiming::GetChDay(0) + CDataTiming::GetChDay(8), "");
  EXPECT_EQ(CDataTiming::GetIntWeek("Sun"), 7);
  EXPECT_EQ(CDataTiming::GetIntWeek("Monday"), 0);
  for (const auto& [year, leap] :
       {std::pair{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}})
    EXPECT_EQ(CDataTiming::IsLeepYear(year), leap) << year;
}

}  // namespace
}  // namespace domovane
