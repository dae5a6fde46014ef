/*
 * Checks how the director moves screens on and off its stack: the order of their life cycle
 * events, the slide between them, and what happens when changes overlap. The test scene writes
 * each event with its own name into one shared list, which the tests take as a single string and
 * compare. Some tests push scenes straight to the director; others go through Screens, which finds
 * a view by its screen and passes a parameter. A push helper lets the slide finish and empties the
 * list, so a test starts from a quiet stack.
 */
#include <cmath>
#include <set>

#include "base/text.h"
#include "framework/scene/scene_module.h"
#include "platform/ui/inspect.h"
#include "platform/ui/stage.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

// The list outlives a single test, so leftovers may be in it until Push or TakeEvents empties it.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

struct Scene : QELSuperScene {
  void Note(const std::string& event) { Events().push_back(name() + " " + event); }
  // A scene entered through Screens takes its name from the parameter, so the name also tells
  // which parameter reached it.
  void OnSetEnterParam(const Param&) override { SetName(EnterParam<std::string>()); }
  void InitData() override { onInit(); }
  void OnSceneInited() override { Note("init"); }
  void OnSceneBeforeShow(bool pushed) override { Note(pushed ? "comes" : "returns"); }
  void OnSceneShow(bool) override { Note("shown"); }
  void OnSceneBeforeHidden(bool leaving) override { Note(leaving ? "leaves" : "recedes"); }
  void OnSceneHidden(bool) override { Note("hidden"); }
  void OnSceneRemoved() override { Note("removed"); }
  void OnDispose() override { Note("disposed"); }
  // Runs inside InitData, which lets a test change the stack while a push is still under way.
  Callback<> onInit;
};

DOMOVANE_SCREEN(TestScreen, std::string);

struct Director : Journey {
  Director() { Start(); }

  std::shared_ptr<Scene> Make(const char* name) {
    auto scene = std::make_shared<Scene>();
    scene->SetName(name);
    return scene;
  }
  std::shared_ptr<Scene> Push(const char* name) {
    auto scene = Make(name);
    director().PushScene(scene.get());
    Settle();
    Events().clear();
    return scene;
  }
  static QELDirector& director() { return QELDirector::o(); }
  static std::string TakeEvents() { return text::Join(std::exchange(Events(), {}), ", "); }
};

TEST_F(Director, SlidesForFourTenthsOfASecondWithTouchesBlocked) {
  const auto a = Push("a");
  // No pointer to "b" is kept here, so the director must take its own share during the call.
  director().PushScene(Make("b").get());
  Wait(0.3);
  ui::inspect::PressKey(ui::inspect::Key::Back);  // Ignored while the slide runs.
  EXPECT_EQ(TakeEvents(), "a recedes, b comes");
  EXPECT_FALSE(QELRootNode::o().touchable());
  Wait(0.15);
  // At 0.45 seconds the slide is over. The old scene is hidden before the new one is initialised
  // and shown.
  EXPECT_EQ(TakeEvents(), "a hidden, b init, b shown");
  EXPECT_TRUE(QELRootNode::o().touchable());
  EXPECT_FALSE(a->onStage());

  Back();
  // The leaving scene is removed before the one below is shown, and disposed last of all.
  EXPECT_EQ(TakeEvents(), "b leaves, a returns, b hidden, b removed, a shown, b disposed");
  EXPECT_EQ(a->x(), 0);
}

// Text drawn in software keeps a picture of each glyph for each position within a pixel that it was drawn at,
// and would keep those of every fraction that a slide passed through.
TEST_F(Director, SlidesByWholePixelsOfTheWindow) {
  ui::inspect::ResizeWindow(375, 850);
  Wait(0.1);
  const double scale = ui::Stage::o().contentScale();
  // The window is 375 wide, so one window pixel is two stage units.
  ASSERT_EQ(scale, 0.5);
  const auto a = Push("a");
  const auto b = Make("b");
  director().PushScene(b.get());
  std::set<double> fractions;
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    // Takes the part of a position that lies between window pixels: x 101 gives 50.5 and so 0.5, x
    // 100 gives 0. Because floor rounds down, it also holds for scenes left of the edge.
    for (const double x : {a->x(), b->x()}) fractions.insert(x * scale - std::floor(x * scale));
  }
  EXPECT_EQ(b->x(), 0);
  EXPECT_EQ(fractions, std::set<double>{0});
}

TEST_F(Director, PopsToATargetDisposingWhatLiesBetween) {
  const auto a = Push("a");
  for (const char* name : {"b", "c", "d"}) Push(name);
  director().PopToTargetScene(a.get(), ScreenTransitionNone);
  // The covered scenes go first, from the top down, with no "leaves" since they were not showing.
  // Then the top scene and the target change places as in an ordinary pop. Without a transition
  // all of it happens within the call.
  EXPECT_EQ(TakeEvents(),
            "c hidden, c removed, c disposed, b hidden, b removed, b disposed, "
            "d leaves, a returns, d hidden, d removed, a shown, d disposed");
}

TEST_F(Director, OverlappingChangesLeaveTheStackRightAndTheAppTouchable) {
  const auto a = Push("a");
  const auto leavesAtOnce = Make("b");
  // The scene pops itself while it is still being pushed. Another push follows at once, and the
  // bottom scene is removed during the slide.
  leavesAtOnce->onInit = [] { Screens::Pop(); };
  director().PushScene(leavesAtOnce.get());
  director().PushScene(Make("c").get());
  Wait(0.1);
  director().RemoveScene(a.get());
  Wait(1);

  EXPECT_TRUE(leavesAtOnce->isDisposed());
  EXPECT_TRUE(a->isDisposed());
  EXPECT_EQ(director().runningScene()->name(), "c");
  EXPECT_EQ(director().runningScene()->x(), 0);
  EXPECT_TRUE(QELRootNode::o().touchable());
}

TEST_F(Director, TabsSlideTowardsTheirIndexAndLiveUntilTheDirectorGoes) {
  QELDirector tabs(*Push("host"));
  const auto first = Make("first"), third = Make("third");
  // The first tab has nothing to slide against, so it appears without an animation.
  tabs.ReplaceWithNavigation(first.get(), 1);
  EXPECT_FALSE(tabs.isAnimate());
  tabs.ReplaceWithNavigation(third.get(), 3);
  Wait(0.1);
  EXPECT_GT(third->x(), 0);
  // The index falls from 3 to 1, so the tab comes in from the left, where x is negative, and it
  // does so before the slide before it has ended.
  tabs.ReplaceWithNavigation(first.get(), 1);
  Wait(0.1);
  EXPECT_LT(first->x(), 0);

  tabs.Dispose();
  // Both tabs go with the director, including the one that is not selected, and a slide cut short
  // gives the touches back.
  EXPECT_TRUE(first->isDisposed() && third->isDisposed());
  EXPECT_TRUE(QELRootNode::o().touchable());
}

TEST_F(Director, AScreenEnteredWhileItSlidesAwayGetsAFreshView) {
  BindScreen<Scene>(TestScreen);
  Screens::Enter(TestScreen, "old");
  Screens::Enter(TestScreen, "same");
  const auto old = Screens::View(TestScreen)->Shared<Scene>();
  EXPECT_EQ(old->name(), "same");

  Screens::Pop();
  // The old view is still sliding out and will be disposed, so it cannot serve for this entry.
  Screens::Enter(TestScreen, "new");
  Settle();
  EXPECT_TRUE(old->isDisposed());
  EXPECT_EQ(director().runningScene(), Screens::View(TestScreen));

  Screens::Pop();
  Settle();
  EXPECT_FALSE(Screens::IsOpen(TestScreen));
}

// Entered again while other screens cover it, a screen opens afresh for its new parameter: the earlier copy
// goes from the stack, and the screens above it stay in their order.
TEST_F(Director, AScreenEnteredAgainWhileCoveredReplacesItsEarlierCopy) {
  BindScreen<Scene>(TestScreen);
  Screens::Enter(TestScreen, "first");
  Settle();
  const auto first = Screens::View(TestScreen)->Shared<Scene>();
  const auto cover = Push("cover");

  Screens::Enter(TestScreen, "second");
  Settle();
  const auto second = Screens::View(TestScreen)->Shared<Scene>();
  EXPECT_TRUE(first->isDisposed());
  ASSERT_NE(second, first);
  EXPECT_EQ(second->name(), "second");
  // The covered copy goes before the new one arrives, and "cover" recedes just once.
  EXPECT_EQ(TakeEvents(),
            "first hidden, first removed, first disposed, cover recedes, second comes, cover hidden, "
            "second init, second shown");
  const auto& stack = director().sceneStack();
  ASSERT_EQ(stack.size(), 3U);
  EXPECT_EQ(stack[1], cover);
  EXPECT_EQ(stack[2], second);

  Screens::Pop();
  Settle();
  EXPECT_FALSE(Screens::IsOpen(TestScreen));
  EXPECT_EQ(director().runningScene(), cover.get());
}

TEST_F(Director, ScreensFollowTheWindowsShape) {
  const auto scene = Push("a");
  // Window width and height, then the stage height. At 375 by 850 the scale of 0.5 gives 1700, and
  // the scene is 40 higher, 1740.
  for (const auto& [width, height, stageHeight] : {std::tuple(375, 850, 1700), {1600, 1200, 1194}}) {
    ui::inspect::ResizeWindow(width, height);
    Wait(0.1);
    EXPECT_EQ(scene->height(), stageHeight + 40);
  }
}

}  // namespace
}  // namespace domovane
