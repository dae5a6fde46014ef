/*
 * Drives one probe module through entering, leaving, destruction and unregistering, and compares
 * the steps it noted with the expected list, order included. Time moves only when a test advances
 * the clock and then ticks the timers, so every delay here is an exact number of frames of 1/60 s.
 * The module and its timers are singletons, which the fixture resets after each test so that no
 * step, listener or timer reaches the next one.
 */
#include "framework/core/module.h"

#include <gmock/gmock.h>

#include "framework/engine_base.h"
#include "platform/engine/clock.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

using testing::ElementsAre;

struct Probe : CModuleSingleton<Probe> {
  Probe() : CModuleSingleton("Probe") {}
  void OnInit(const Param&) override { Note("init"); }
  void OnEnter(const Param& param) override { Note("enter " + ParamAs<std::string>(param)); }
  // Broadcasting from inside the exit hook shows whether the module's own listeners are still
  // attached at that moment.
  void OnExit() override { Broadcast("ping"); }
  void Note(std::string step) { steps.push_back(std::move(step)); }
  std::vector<std::string> steps;
};

struct Modules : testing::Test {
  ~Modules() override { Singletons::Reset(); }
  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the tick, so that the timers see the new time within the same
      // frame.
      Clock::o().Advance(1.0 / 60);
      Timers::o().Tick();
    }
  }
  Probe& probe = Probe::o();
};

// Destroy makes the next Enter run the init hook again, and entering without a parameter reads as
// an empty text, hence "enter " at the end. After Unregister the same call notes nothing.
TEST_F(Modules, InitialiseOnceUntilDestroyedAndFallSilentWhenUnregistered) {
  probe.Enter(std::string("a"));
  probe.Enter(std::string("b"));
  probe.Destroy();
  probe.Enter();
  probe.Unregister();
  probe.Enter();
  EXPECT_THAT(probe.steps, ElementsAre("init", "enter a", "enter b", "init", "enter "));
}

TEST_F(Modules, KeepListenersAndTimersThroughOnExitAndLoseThemAfter) {
  probe.AddGlobalEventListener("ping", probe.Bind(&Probe::Note, "heard"));
  probe.AddTimerForever(0.1, probe.Bind(&Probe::Note, "tick"));
  // Twelve frames are 0.2 s, room for two ticks of 0.1 s. The later twelve add none, and of the
  // two broadcasts only the one inside OnExit is heard.
  RunFrames(12);
  probe.Exit();
  Broadcast("ping");
  RunFrames(12);
  EXPECT_THAT(probe.steps, ElementsAre("tick", "tick", "heard"));
}

TEST_F(Modules, SchedulingACallbackAgainRestartsItsTimer) {
  probe.DelayCall(0.1, probe.Bind(&Probe::Note, "first"));
  RunFrames(5);
  // Both calls bind the same method, so the second replaces the first although its argument
  // differs. Ten frames after the start (0.167 s) the first would be overdue, while the second has
  // waited only 0.083 s.
  probe.DelayCall(0.1, probe.Bind(&Probe::Note, "second"));
  RunFrames(5);
  EXPECT_THAT(probe.steps, ElementsAre());
  RunFrames(30);
  EXPECT_THAT(probe.steps, ElementsAre("second"));
}

TEST_F(Modules, ANextFrameCallAskedForInEveryFrameRunsOnceInEach) {
  for (int frame = 0; frame < 3; ++frame) {
    // The frame is spelt out here because the requests must fall between the clock's advance and
    // the tick.
    Clock::o().Advance(1.0 / 60);
    probe.CallInNextFrame(probe.Bind(&Probe::Note, "draw"));
    probe.CallInNextFrame(probe.Bind(&Probe::Note, "draw"));
    Timers::o().Tick();
  }
  RunFrames(3);
  EXPECT_THAT(probe.steps, ElementsAre("draw", "draw"));
}

TEST(StageFit, KeepsTheDesignWidthAndCentresOnAWideScreen) {
  EXPECT_EQ(StageFit::For(1080, 1920).height, 1333);
  EXPECT_EQ(StageFit::For(1080, 1920).x, 0);
  // The numbers fit a design width of 750 units. On 1080 x 1920 the height is 750 * 1920 / 1080 =
  // 1333. On 1200 x 1600 that rule would give only 1000, so the height is 1194 instead; a unit is
  // then 1600 / 1194 = 1.34 pixels, the screen is 895.5 units wide, and half of the surplus over
  // 750 is 72.75.
  EXPECT_EQ(StageFit::For(1200, 1600).height, 1194);
  EXPECT_NEAR(StageFit::For(1200, 1600).x, 72.75, 0.01);
  EXPECT_NEAR(StageFit::For(1536, 2048).x, 73.2, 0.05);
}

}  // namespace
}  // namespace domovane
