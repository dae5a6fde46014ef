// The timer service, and the simulated cloud's firing of what it saves.
#include "automation/model/timing.h"
#include "editing/model/editing_state.h"
#include "framework/tools/time_convert.h"
#include "platform/engine/clock.h"
#include "tests/automation/timer_journey.h"

namespace domovane {
namespace {

// The first action names a device the home does not have, so a save has to drop it and keep the
// lamp's.
const Json kLampOn = R"([{"type": 1, "deviceId": "gone"},
                         {"type": 1, "deviceId": "floor-lamp", "props": [{"name": "status", "value": "1"}]}])"_json;

class TimingService : public TimerJourney {
 protected:
  void SetUp() override { SignIn(); }

  // Saves without the editor page. EditTiming takes the actions from CDataVoiceStudy and the timer
  // from BeginEdit, so both have to be set before it. The timer is copied, so the caller's own
  // stays as it was.
  void Save(const DModelTimingModel& timer, const Json& actions = kLampOn) {
    CDataVoiceStudy::o().Enter(StudyEditParam{.data = FromJson<StudyPtr>(JsonObject{{"items", actions}})});
    CDataTiming::o().BeginEdit(std::make_shared<DModelTimingModel>(timer));
    CDataTiming::o().EditTiming();
    AfterAction();
  }

  std::size_t ListedCount() {
    CDataTiming::o().GetTimingList();
    AfterAction();
    return CDataTiming::o().timingList.size();
  }

  std::string Lamp() { return sim::Property(sim().homes().Device("floor-lamp"), "status"); }
};

TEST_F(TimingService, SendsOnlyTheNumbersOfTheRepeatKindAsText) {
  // Every field is filled, so whatever is missing from a request was left out because of the
  // repeat kind. The time is the start of 2100 eight hours ahead of UTC, far enough ahead not to
  // be refused as past.
  DModelTimingModel timer{.time = 4'102'416'000'000, .monthDay = 31, .weekDay = 7, .dayTime = 0};
  for (const Json& expected : {
           R"({"_id": null, "repeat": "NONE", "time": "4102416000000"})"_json,
           R"({"_id": null, "repeat": "EVERYDAY", "dayTime": "0"})"_json,
           R"({"_id": null, "repeat": "EVERYWEEK", "dayTime": "0", "weekDay": "7"})"_json,
           R"({"_id": null, "repeat": "EVERYMONTH", "dayTime": "0", "monthDay": "31"})"_json,
       }) {
    timer.repeat = json::Text(expected, "repeat");
    Save(timer);
    EXPECT_EQ(SentSchedule("addTiming"), expected);
  }
  EXPECT_EQ(CDataVoiceStudy::o().GetStudyData()->items.size(), 1U);

  timer._id = "timer-wake";
  Save(timer);
  EXPECT_EQ(json::Text(SentSchedule("editTiming"), "_id"), "timer-wake");
  // Two timers were there and four were added; the save with an id changed one and added none.
  EXPECT_EQ(ListedCount(), 6U);
}

TEST_F(TimingService, RefusesAPastMomentAndATimerWithNothingToDo) {
  Save({.time = TimeConvert::Now().unixMillis() - 1, .repeat = "NONE"});
  EXPECT_TRUE(Shows("text=定时操作需要设置在当前时间之后"));
  // Still two: the moment is checked before the action of the missing device is dropped, so a
  // refused save leaves the actions alone.
  EXPECT_EQ(CDataVoiceStudy::o().GetStudyData()->items.size(), 2U);

  Save({.repeat = "EVERYDAY"}, R"([{"type": 1, "deviceId": "gone"}])"_json);
  EXPECT_TRUE(Shows("text=请设置匹配指令"));
  EXPECT_TRUE(cloud().Requests("addTiming").empty());
}

TEST_F(TimingService, ADueTimerRunsItsActionsAndASingleOneIsThenGone) {
  Save({.time = Clock::o().UnixMillis() + 5000, .repeat = "NONE"});
  EXPECT_EQ(ListedCount(), 3U);
  EXPECT_EQ(Lamp(), "0");
  Wait(6);
  EXPECT_EQ(Lamp(), "1");
  EXPECT_EQ(ListedCount(), 2U);

  Sim("device set floor-lamp status 0");
  // A daily timer counts from midnight by the wall clock, so five seconds from now has to be
  // turned into a time of day.
  Save({.dayTime = Clock::o().WallTime().AddMillis(5000).millisOfDay(), .repeat = "EVERYDAY"});
  Wait(6);
  EXPECT_EQ(Lamp(), "1");
  EXPECT_EQ(ListedCount(), 3U);
}

TEST_F(TimingService, CountsUnseenTimersUntilTheyAreRead) {
  Save({.repeat = "EVERYDAY"});
  CDataTiming::o().RequestCount();
  AfterAction();
  EXPECT_EQ(CDataTiming::o().newCount(), 1);

  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "setAllTimingStateNormal"});
  // The count falls to zero even though the server refuses to mark the timers as read.
  CDataTiming::o().HasRead();
  AfterAction();
  EXPECT_EQ(CDataTiming::o().newCount(), 0);
}

}  // namespace
}  // namespace domovane
