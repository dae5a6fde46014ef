/*
 * Drives dialogs, toasts, the busy indicator, windows and small controls with simulated keys, taps
 * and drags, and checks what is on screen and which callbacks ran. The fixture starts the app
 * before a test body runs. Callbacks append words to one list that belongs to the fixture, so a
 * single comparison covers which of them ran, how often and in what order. A second fixture builds
 * on the first and adds a node on an upper layer, where tests place controls of their own.
 */
#include "framework/dialogs/dialogs.h"

#include "framework/core/event_bus.h"
#include "framework/dialogs/loading_view.h"
#include "framework/dialogs/tips.h"
#include "framework/view/window.h"
#include "framework/widgets/gesture.h"
#include "framework/widgets/list_dialog.h"
#include "framework/widgets/navigator.h"
#include "framework/widgets/pull_edges.h"
#include "framework/widgets/ui_tools.h"
#include "framework/widgets/wheel.h"
#include "platform/engine/application.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

struct Dialogs : Journey {
  Dialogs() { Start(); }
  Callback<> Note(const char* word) {
    // The callback holds a bare pointer to the fixture, so it must not run once the test has
    // ended.
    return Bind([this, word] { heard.push_back(word); });
  }
  // The indicator counts as visible when the loading layer has a child, whatever that child is.
  static bool Busy() { return !QELRootNode::o().loadLayer().children().empty(); }
  // Waiting blocks the normal layer and leaves the root touchable, so this is a different check
  // from the root's touchable().
  static bool Blocked() { return !QELRootNode::o().normalLayer().touchable(); }
  std::vector<std::string> heard;
};

TEST_F(Dialogs, TheBackKeyGoesToTheTopmostAndThenAsksToQuit) {
  // With false as the last argument the Back key cannot dismiss the notice, and only its button
  // runs the callback.
  ConfirmDialog::PopWithMessage("网络连接已断开，请重新连接", Note("stubborn"), false);
  Shot("ConfirmDialog");
  QuestionDialog::PopWithMessage("确定删除这个房间吗？", Note("yes"), Note("no"));
  Back();
  // The first Back answers the question on top with "no". This second one reaches the stubborn
  // notice and changes nothing, so the list still holds one word.
  Back();
  EXPECT_THAT(heard, ElementsAre("no"));
  Tap("confirmButton");
  EXPECT_THAT(heard, ElementsAre("no", "stubborn"));

  // With both dialogs gone, Back has nothing to close and brings up the question whether to quit.
  Back();
  EXPECT_EQ(TextOf("messageText"), "确定要退出吗?");
  Shot("QuestionDialog");
  Tap("confirmButton");
  EXPECT_TRUE(Application::Current().quitting());
}

TEST_F(Dialogs, ANoticeThatStaysCallsBackOnEveryTap) {
  const auto dialog = ConfirmDialog::PopWithMessage("请更新", Note("tap"));
  // The flag is read at the tap, so setting it after the dialog has opened is early enough.
  dialog->notClosleWhenClickConfirm = true;
  Tap("confirmButton");
  Tap("confirmButton");
  EXPECT_FALSE(dialog->closing());
  Back();
  EXPECT_TRUE(dialog->isDisposed());
  // Two words come from the button and the third from Back, which still closes this dialog and
  // runs the same callback.
  EXPECT_THAT(heard, ElementsAre("tap", "tap", "tap"));
}

TEST_F(Dialogs, ThePictureQuestionAndTheProgressDialogSwallowTheBackKey) {
  QuestionPicDialog::PopWithMessage(Note("yes"), Note("no"));
  Back();
  Shot("QuestionPicDialog");
  Tap("cancelButton");
  // A single "no" shows that the Back before it gave no answer: it would have added a word of its
  // own.
  EXPECT_THAT(heard, ElementsAre("no"));

  const auto progress = LoadingDialog::PopWithMessage("正在连接设备");
  Back();
  Shot("LoadingDialog");
  EXPECT_FALSE(progress->closing());
  // Back did not start the closing, so the code that opened the progress dialog has to hide it.
  progress->hide();

  const auto offline = QELWindow::Open<NonLineDialog>("设备不在线", Note("offline"));
  Shot("NonLineDialog");
  Back();
  EXPECT_TRUE(progress->isDisposed() && offline->isDisposed());
  // Back closed the offline notice without running its callback, or "offline" would stand here
  // too.
  EXPECT_THAT(heard, ElementsAre("no"));

  // As a window, the offline notice shows its own card and button, not the mask of a panel.
  QELWindow::Open<NonLineDialog>("设备不在线", Note("offline"));
  Tap("content/confirmButton");
  EXPECT_THAT(heard, ElementsAre("no", "offline"));
}

TEST_F(Dialogs, ThePasswordPromptHandsOverWhatWasTyped) {
  // Unlike Note, this callback records its argument, so the list shows that the typed text arrives
  // unchanged, "=" included.
  PrintPasswordDialog::PopWithMessage(Bind([this](const std::string& typed) { heard.push_back(typed); }));
  Type("content/messageText", "12=34");
  Shot("PrintPasswordDialog");
  Tap("confirmButton");
  EXPECT_THAT(heard, ElementsAre("12=34"));
}

TEST_F(Dialogs, ThePickerChoosesTheRealEntryNearestTheMiddle) {
  // Pairs of a start index, counted from 0, and a vertical drag. Without a drag, index 1 gives
  // "2". A drag of -25 from there is too short to change the choice. A drag of -200 from index 0
  // moves the rows up and ends on "3", and 200 from index 2 goes back to "1".
  for (const auto& [start, drag] : {std::pair(1, 0), {1, -25}, {0, -200}, {2, 200}}) {
    ListDialog::PopWithMessage({{"1", "一楼"}, {"2", "二楼"}, {"3", "三楼"}},
                               Bind([this](const DModelListDialogInfo& entry) { heard.push_back(entry.id); }),
                               start);
    if (drag != 0) Drag("n71", 0, drag);
    if (drag == 0) Shot("ListDialog");
    Tap("n78");
  }
  EXPECT_THAT(heard, ElementsAre("2", "2", "3", "1"));
}

// A finger that pulls the wheel beyond its end leaves no row at the middle.
TEST_F(Dialogs, ThePickerKeepsTheNearestEntryWhilePulledBeyondAnEnd) {
  // The callback can stay empty because the test never confirms; it reads the choice from the
  // wheel itself.
  const auto dialog = ListDialog::PopWithMessage({{"1", "一楼"}, {"2", "二楼"}, {"3", "三楼"}}, {}, 1);
  Settle();
  const Wheel& wheel = dialog->content().Child<Wheel>("n71");
  // The second pull starts from where the first one ended: -600 goes from index 1 to the last
  // entry, 2, and 600 from there back to 0.
  for (const auto& [pull, nearest] : {std::pair(-600.0, 2), {600.0, 0}}) {
    const ui::Rect area = Find("n71")->rect;
    const ui::Point start{area.x + area.width / 2, area.y + area.height / 2};
    ui::inspect::Press(start);
    // Twelve moves of 50 with a frame after each let the wheel follow the finger; a single jump
    // would not show the states in between.
    for (int step = 1; step <= 12; ++step) {
      ui::inspect::Move({start.x, start.y + pull * step / 12});
      Frame();
    }
    // Checked with the finger still down, when the rows are beyond their end, and again below once
    // they have settled.
    EXPECT_EQ(wheel.choice(), nearest) << "pulled by " << pull;
    ui::inspect::Release({start.x, start.y + pull});
    Settle();
    EXPECT_EQ(wheel.choice(), nearest) << "released after a pull by " << pull;
  }
}

TEST_F(Dialogs, AToastStaysThreeSecondsAndBlocksNothing) {
  Tips::Show("操作成功");
  EXPECT_TRUE(QELRootNode::o().touchable());
  Shot("Tips");
  Wait(2);
  EXPECT_TRUE(Shows("text:操作成功"));
  // The toast is still up at 2 seconds and gone at 3.5, which brackets its three seconds.
  Wait(1.5);
  EXPECT_FALSE(Shows("text:操作成功"));
}

// Two toasts of the same words would lie exactly on top of each other, the pane darker for each; renewing the
// one that is up keeps the words up as long as the later toast would, and shows them once.
TEST_F(Dialogs, TheSameWordsAgainRenewTheirToastInsteadOfAddingOne) {
  // Counts nodes whose whole text equals the words, so a second toast would make it 2 even if it
  // covered the first exactly.
  const auto shown = [] {
    return std::ranges::count(ui::inspect::Tree(), std::string("操作成功"), &ui::inspect::Shown::text);
  };
  Tips::Show("操作成功");
  Wait(2);
  Tips::Show("操作成功");
  Wait(0.1);
  EXPECT_EQ(shown(), 1) << "while the first is still up";
  Wait(1.9);
  // Four seconds after the first call but two after the second: without the renewal the toast
  // would have gone at three.
  EXPECT_EQ(shown(), 1);
  Wait(1.5);
  // Now 5.5 seconds after the first call and 3.5 after the second, so the renewed time has run out
  // as well.
  EXPECT_FALSE(Shows("text:操作成功"));
}

TEST_F(Dialogs, ToastsThatAreUpTogetherStandOneAboveAnother) {
  Tips::Show("添加房间成功!");
  Wait(0.5);
  Tips::Show("您的网络不稳定，请重试!");
  Wait(0.5);
  Shot("Tips-two");
  const auto older = Driver::Find("text:添加房间成功!");
  const auto newer = Driver::Find("text:您的网络不稳定");
  ASSERT_TRUE(older && newer);
  // The older toast must end above the line where the newer one begins, so the two cannot overlap.
  EXPECT_LT(older->rect.y + older->rect.height, newer->rect.y);
  // This makes 3.2 seconds for the older toast and 2.7 for the newer, so just the older one has
  // run out.
  Wait(2.2);
  EXPECT_FALSE(Shows("text:添加房间成功!"));
  EXPECT_TRUE(Shows("text:您的网络不稳定"));
}

TEST_F(Dialogs, TheBusyIndicatorIsCountedLateAndNeverPermanent) {
  LoadingView::Show();
  LoadingView::Show();
  Wait(0.5);
  // Touches are blocked from the start, while the indicator itself comes later: not yet at 0.5
  // seconds, but at 1.1.
  EXPECT_TRUE(Blocked() && !Busy());
  // Two calls of Show against one Hide leave one wait open, so the indicator must still appear.
  LoadingView::Hide();
  Wait(0.6);
  EXPECT_TRUE(Busy());
  Shot("LoadingView");
  Wait(4);
  // The open wait was never hidden. About 5.1 seconds after it began, the indicator has gone by
  // itself and given the touches back.
  EXPECT_FALSE(Busy() || Blocked());

  // The end of one wait does not take the next with it.
  LoadingView::Hide();
  // Without autoHide the indicator outlasts the limit seen above and is still there after ten
  // seconds, until its own Hide.
  LoadingView::Show({.immediate = true, .autoHide = false});
  Wait(10);
  EXPECT_TRUE(Busy() && Blocked());
  LoadingView::Hide();
  Wait(0.5);
  EXPECT_FALSE(Busy() || Blocked());
  EXPECT_TRUE(QELRootNode::o().touchable());
  // Kept off the stage for the next wait, its spinner stands still, or an idle app would never sleep.
  EXPECT_FALSE(Application::Current().animating());
}

// A window that writes its life cycle into the test's list. It keeps a reference, so the list must
// outlive the window.
struct Announcing : QELWindow {
  Announcing(std::vector<std::string>& heard, std::string_view component)
      : QELWindow("common", component), heard(heard) {}
  void OnSceneInited() override { heard.push_back("init"); }
  void OnSceneShow(bool) override { heard.push_back("shown"); }
  void OnSceneRemoved() override { heard.push_back("removed"); }
  std::vector<std::string>& heard;
};

TEST_F(Dialogs, AWindowOpensAndClosesWithItsAnimationsAndBlocksTouchesMeanwhile) {
  // This component opens and closes without an animation, so the events have arrived when Open and
  // Close return, with no wait.
  const auto still = QELWindow::Open<Announcing>(heard, "通用loading");
  EXPECT_THAT(heard, ElementsAre("init", "shown"));
  still->Close(Note("closed"));
  EXPECT_THAT(heard, ElementsAre("init", "shown", "removed", "closed"));
  EXPECT_TRUE(still->isDisposed());

  heard.clear();
  const auto animated = QELWindow::Open<Announcing>(heard, "确定框");
  // The window exists already, but "init" and "shown" come when the opening animation is over.
  // Until then the whole root refuses touches.
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_FALSE(QELRootNode::o().touchable());
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("init", "shown"));
  EXPECT_TRUE(QELRootNode::o().touchable());
  animated->Close(Note("closed"));
  EXPECT_FALSE(QELRootNode::o().touchable());
  Wait(1);
  // The callback given to Close runs last, after the window has heard of its removal.
  EXPECT_THAT(heard, ElementsAre("init", "shown", "removed", "closed"));
  EXPECT_TRUE(QELRootNode::o().touchable());
}

TEST_F(Dialogs, TheLeakReportNamesEventsStillHeardInDebugBuildsOnly) {
  EventCollection leftovers;
  // Four listeners are left over on purpose. The report must name the first two and leave out
  // SIZE_CHANGED and KDebugError.
  for (const char* type : {"KDataSensor", "UPDATE_UserHouse", "SIZE_CHANGED", "KDebugError"}) {
    leftovers.AddGlobalEventListener(type, Bind([this, type] { heard.push_back(type); }));
  }
  CEventBus::o().CheckNotUnregisterEvent();
  Wait(0.1);
  // With debug off the same leftovers put nothing on the screen.
  EXPECT_FALSE(Shows("text:以下事件没有删除"));

  CLog::SetDebug(true);
  CEventBus::o().CheckNotUnregisterEvent();
  Wait(0.1);
  const std::string report = TextOf("text:以下事件没有删除");
  EXPECT_THAT(report, testing::HasSubstr("KDataSensor UPDATE_UserHouse "));
  EXPECT_THAT(report, testing::Not(testing::AnyOf(testing::HasSubstr("SIZE_CHANGED"),
                                                  testing::HasSubstr("KDebugError"))));
  // The listeners point into this fixture and would dangle on the global bus. The debug flag is
  // not the fixture's either, so it is switched back too.
  leftovers.RemoveAllGlobalEventListener();
  CLog::SetDebug(false);
}

// Adds the node that holds a test's own controls. The base constructor has already started the app
// when the member below is initialised, so the layer it asks for exists.
struct Widgets : Dialogs {
  ui::Button& AddButton(const char* name, double x) {
    auto& button = holder.AddChild(std::make_shared<ui::Button>());
    button.SetName(name);
    // Buttons share one row and are 200 wide, so x values of 0 and 300 keep them apart.
    button.SetPosition(x, 200);
    button.SetSize(200, 200);
    return button;
  }
  QELNode& holder = QELRootNode::o().aboveLayer().AddChild(std::make_shared<QELNode>());
};

TEST_F(Widgets, ATabBarKeepsExactlyOneTabSelected) {
  QELNavigator tabs;
  ui::Button &one = AddButton("one", 0), &two = AddButton("two", 300);
  tabs.AddButton(one);
  tabs.AddButton(two);
  tabs.AddEventListener(QELNavigator::Navigator_Changed, Bind([this](const EventContext& event) {
                          heard.push_back(event.Data<QELNavigatorData>().button->name());
                        }));
  for (const char* tab : {"one", "two", "two"}) Tap(tab);
  // The first button added is selected from the start, so tapping "one" changes nothing. Tapping
  // "two" reports a change, and tapping it again neither reports nor deselects it.
  EXPECT_THAT(heard, ElementsAre("two"));
  EXPECT_TRUE(two.selected() && !one.selected());
}

TEST_F(Widgets, AHeldKeyRepeatsAfterAPause) {
  QELUITools::AddLongPressTick(holder, AddButton("plus", 0), Note("step"));
  Hold("plus", 0.25);
  EXPECT_EQ(heard.size(), 1u);
  Hold("plus", 1.05);
  Wait(1);
  // The short hold gives one step and the long one nine. The wait after the release adds none, so
  // the repeating stops with the finger.
  EXPECT_EQ(heard.size(), 1u + 9);
}

TEST_F(Widgets, ASwipeReportsItsDirectionAndATapNothing) {
  QELGesture gesture(AddButton("pad", 300));
  gesture.AddEventListener(QELGesture::GestureChange, Bind([this](const EventContext& event) {
                             const bool right =
                                 event.Data<QELGestureData>().transition == ScreenTransitionSlideRight;
                             heard.push_back(right ? "right" : "left");
                           }));
  Drag("pad", 200, 0);
  Tap("pad");
  Drag("pad", -200, 0);
  EXPECT_THAT(heard, ElementsAre("right", "left"));
}

// A screen comes up below a toast with a large number where the toast stands, a list row just under the
// number, and panes that leave no room clear of them: the toast gives way to the panes, never to the
// number or the row.
TEST_F(Widgets, AToastMovesOffTheNumberAndRowsOfAScreenThatComesUpBelowIt) {
  // Edges that merely touch do not count: a box from 0 to 10 and one from 10 to 20 do not cover
  // each other.
  const auto covers = [](const ui::Rect& a, const ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // Hides the screen on the normal layer, so the toast has to deal with the parts built here; it
  // is shown again at the end.
  QELRootNode::o().normalLayer().SetVisible(false);
  Tips::Show("频道列表还未匹配，请先匹配!");
  Wait(0.5);
  const ui::Rect toast = Driver::Find("text:频道列表还未匹配")->rect;
  const double width = QELRootNode::o().width();
  const double height = QELRootNode::o().height();
  // The three panes fill the window from top to bottom. With the toast at y 1000 they span 0 to
  // 500, 500 to 960 and 960 to the bottom.
  for (const auto& [name, top, bottom] : {std::tuple("upper", 0.0, toast.y / 2),
                                          {"middle", toast.y / 2, toast.y - 40},
                                          {"lower", toast.y - 40, height}}) {
    auto& pane = holder.AddChild(std::make_shared<ui::Component>());
    pane.SetName(name);
    pane.SetPosition(0, top);
    pane.SetSize(width, bottom - top);
  }
  auto& number = holder.AddChild(std::make_shared<ui::Text>());
  number.SetFontSize(120);
  number.SetText("1");
  // The number starts 30 above the toast and ends 10 below it, centred on it. The list begins 20
  // further down.
  number.SetPosition(toast.x + toast.width / 2 - number.textWidth() / 2, toast.y - 30);
  number.SetSize(number.textWidth(), toast.height + 40);
  auto& rows = holder.AddChild(std::make_shared<ui::List>());
  rows.SetName("rows");
  rows.SetPosition(0, toast.y + toast.height + 30);
  rows.SetSize(width, 200);
  rows.AddRow("ui://common/选择蓝牙文字按钮").SetSize(width, 160);
  Wait(0.5);
  Shot("Tips-moved");
  const ui::Rect moved = Driver::Find("text:频道列表还未匹配")->rect;
  EXPECT_FALSE(covers(moved, Driver::Find("text=1")->rect)) << "the number";
  EXPECT_FALSE(covers(moved, Driver::Find("rows/0")->rect)) << "the row";
  QELRootNode::o().normalLayer().SetVisible(true);
}

TEST_F(Widgets, ThePullHeaderFollowsItsHeightUntilItRefreshes) {
  auto& header = holder.AddChild(ui::Create<ListHeader>("common", "ListHeader"));
  const double design = header.sourceHeight();
  // Above its design height the header offers "release"; at 75, below it, "pull".
  header.SetHeight(design + 10);
  EXPECT_EQ(header.controller("c1").page(), "release");
  const double green = header.Child("green").x();
  header.SetHeight(75);
  EXPECT_EQ(header.controller("c1").page(), "pull");
  EXPECT_NEAR(header.Child("green").x(), green - 16, 0.01);
  header.Refreshing();
  header.SetHeight(design + 10);
  // Once refreshing, the header ignores its height: the same height that gave "release" before no
  // longer changes the page.
  EXPECT_EQ(header.controller("c1").page(), "refreshing");
}

}  // namespace
}  // namespace domovane
