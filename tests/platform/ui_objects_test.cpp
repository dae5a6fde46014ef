/*
 * Checks the objects of the "specimens" package from outside: a test shows a component, finds
 * children by name or path, acts on them with taps, drags and keys, and compares what the handlers
 * noted. The order of the notes is part of what is tested, and a note that is absent proves that a
 * handler stayed silent. Most tests step the clock by frames, but the two about the loop run in
 * real time and allow for some delay. Others write temporary files or change the environment, and
 * put these back before they end.
 */
#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/engine/clock.h"
#include "platform/engine/timers.h"
#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Searches a fresh snapshot of the stage by one field, given as a pointer to member. It returns a
// copy because the snapshot dies with the call, and a default entry when nothing matches, so a
// missing object shows up as empty text or an empty rectangle in the caller's check.
inspect::Shown Find(std::string inspect::Shown::*field, std::string_view value) {
  const std::vector<inspect::Shown> tree = inspect::Tree();
  const auto found = std::ranges::find(tree, value, field);
  return found == tree.end() ? inspect::Shown() : *found;
}

// A class put on the specimen's "card" child, which records the order in which it is built and
// added. Its title is looked up in a member initialiser, so the card's children must be there
// before the constructor's body runs.
class Card : public Component {
 public:
  Card() {
    AddEventListener(kAddedToStage, Bind([this] { steps.push_back("added"); }));
  }

  Text& title = Child<Text>("title");
  std::vector<std::string> steps;

 private:
  void OnConstructed() override { steps.push_back("built"); }
};

TEST_F(Ui, LookupSeesThroughLayoutsButNotIntoWidgets) {
  Component& board = Show("面板（改名）");
  EXPECT_EQ(board.text("title"), "别名");
  EXPECT_EQ(board.text("card/title"), "内层");
  EXPECT_EQ(board.controller("card/c1").pageCount(), 3);
  EXPECT_EQ(board.FindChild("inner"), nullptr);
  // The column is a layout: its title answers to the bare name as well as to the path, and counts
  // the board as its parent. The card is a widget with a title of its own, so that one needs the
  // path "card/title".
  EXPECT_EQ(&board.Child("title"), &board.Child<Text>("column/title"));
  EXPECT_EQ(board.Child("title").parent(), &board);

  EXPECT_THAT([&] { board.Child("inner"); },
              ThrowsMessage<Error>(AllOf(HasSubstr("specimens/面板（改名）"), HasSubstr("\"inner\""))));
  EXPECT_THAT([&] { board.Child<List>("title"); }, ThrowsMessage<Error>(HasSubstr("title is not a list")));
  EXPECT_THAT([] { Create("specimens", "无"); }, ThrowsMessage<Error>(HasSubstr("no such component")));
}

TEST_F(Ui, AChildTakesAClassAtAnyTimeAndKeepsItsHandlers) {
  const auto board = Create("specimens", "面板");
  board->OnClick("card", Note("click"));
  Card& card = board->Child<Card>("card");
  EXPECT_EQ(card.title.text(), "内层");
  EXPECT_THAT(card.steps, ElementsAre("built"));

  Stage::o().root().AddChild(board);
  // The board was created off the stage, so the card hears of being added only now.
  EXPECT_THAT(card.steps, ElementsAre("built", "added"));
  // Here the board is on the stage before the card takes its class, and the card must still be
  // told that it was added.
  EXPECT_THAT(Show("面板").Child<Card>("card").steps, ElementsAre("built", "added"));

  // The board shown in between lies over the first one. Adding the first again brings it to the
  // front, so that the tap reaches the card whose handler was set before it had a class.
  Stage::o().root().AddChild(board);
  Tap(card);
  EXPECT_THAT(notes, ElementsAre("click"));
}

TEST_F(Ui, DisposingInAHandlerIsSafeAndFinal) {
  // This pointer keeps the board's object alive for the calls made on it after it is disposed.
  const auto board = Show("面板").Shared<Component>();
  Card& card = board->Child<Card>("card");
  const std::weak_ptr<Object> added = board->AddChild(Create("specimens", "行")).weak_from_this();
  board->OnClick(Note("outer"));
  // The board goes while the click is still on its way up from the key. "outer" must then not be
  // noted, nor "tween", whose 0.1 s would end within the frames passed below.
  board->OnClick("card/key", Bind([&] { board->Dispose(); }));
  card.TweenX(100, 0.1).OnComplete(Note("tween"));
  Tap(card.Child("key"));
  EXPECT_TRUE(card.isDisposed());
  // The child outlives the handler that disposed of its parent, and is freed in a later frame.
  EXPECT_FALSE(added.expired());

  Pass(0.2);
  EXPECT_TRUE(added.expired());
  // Calls on disposed objects, a second Dispose among them, must do nothing rather than fail.
  card.title.SetText("晚了");
  board->SetText("title", "晚了");
  board->SetPage("c1", 1);
  board->Child<List>("list").SetCount(3);
  board->Dispose();
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(Stage::o().root().children(), IsEmpty());
}

TEST_F(Ui, ControllersIgnorePagesThatTheyLackAndSaySo) {
  Component& board = Show("面板");
  Controller& c1 = board.controller("c1");
  c1.OnChanged(Note("changed"));
  // Without this the fixture turns each warning into a test failure; it is cleared again below so
  // that later warnings count.
  noteWarnings = true;
  c1.SetIndex(2);
  c1.SetIndex(-1);
  c1.SetPage("standby");
  // The card has a c1 of its own, with three pages and none named "on", so the warning comes from
  // there and the board's c1 is not touched.
  board.SetPage("card/c1", "on");
  EXPECT_EQ(c1.page(), "off");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("has no page 2"), HasSubstr("has no page -1"),
                                    HasSubstr("has no page \"standby\""), HasSubstr("has no page \"on\"")));
  noteWarnings = false;

  Tap(board.Child("tab"));
  // The tap and this call lead to the same page, so a single change is reported between them.
  c1.SetPage("on");
  EXPECT_TRUE(board.Child("tab").selected());
  EXPECT_THAT(notes, ElementsAre("changed"));
}

TEST_F(Ui, TouchesBubbleAndClickOnlyOnTheirObject) {
  Component& board = Show("面板");
  Object& key = board.Child("card/key");
  key.On(kTouchBegin, Note("begin"));
  key.On(kTouchEnd, Note("end"));
  // An object keeps one click handler: the next call replaces this one, and "replaced" is never
  // noted.
  key.OnClick(Note("replaced"));
  key.OnClick(Note("key"));
  board.OnClick("card", Bind([this](EventContext& context) {
                  notes.push_back("card");
                  context.StopPropagation();
                }));
  board.OnClick(Note("board"));

  Tap(key);
  // The click rises from the key to the card, which stops it there, so the board notes nothing.
  EXPECT_THAT(TakeNotes(), ElementsAre("begin", "end", "key", "card"));

  inspect::Press(CenterOf(key));
  EXPECT_EQ(key.Get("pressed"), true);
  inspect::Move({600, 350});
  EXPECT_EQ(key.Get("pressed"), false);
  inspect::Release({600, 350});
  // The key that took the press also gets the end of the touch, wherever the finger lifts, but a
  // lift outside it is no click.
  EXPECT_THAT(TakeNotes(), ElementsAre("begin", "end"));

  key.SetEnabled(false);
  Tap(key);
  // A disabled key still takes the touch, so nothing beneath or above it is clicked.
  EXPECT_THAT(TakeNotes(), IsEmpty());
  board.Child("card").SetTouchable(false);
  Tap(key);
  // An untouchable card lets the touch through together with its children, and the board behind
  // gets the click.
  EXPECT_THAT(TakeNotes(), ElementsAre("board"));
}

// A touch reads what each item declares by the index that its type keeps, and what the code gave an item
// whose type declares nothing of the kind as a property of that item alone.
TEST_F(Ui, ATouchHitsWhatTheCodeMadeOpaqueThoughItsTypeDeclaresNoSuchThing) {
  Component& board = Show("面板");
  Object& column = board.Child("column");
  const Point title = CenterOf(board.Child("title"));
  EXPECT_EQ(inspect::PathAt(title), "");
  column.SetOpaque(true);
  EXPECT_EQ(inspect::PathAt(title), "column");
  column.SetTouchable(false);
  EXPECT_EQ(inspect::PathAt(title), "");
  column.SetTouchable(true);
  // Turning off one item must not affect others: the column and the tab are still hit afterwards.
  board.Child("check").SetTouchable(false);
  EXPECT_EQ(inspect::PathAt(title), "column");
  EXPECT_EQ(inspect::PathAt(CenterOf(board.Child("tab"))), "tab");
  EXPECT_EQ(inspect::PathAt(CenterOf(board.Child("check"))), "");
}

TEST_F(Ui, ACheckButtonTogglesBeforeItsHandlerUnlessCovered) {
  Component& board = Show("面板");
  // At half scale a tap lands only if stage points and hit tests both apply the scale.
  Stage::o().SetContentScale(0.5);
  Object& check = board.Child("check");
  check.OnClick(Bind([&] { notes.push_back(check.selected() ? "on" : "off"); }));
  Tap(check);
  Tap(check);
  board.SetVisible("cover", true);
  // The cover takes this tap, so the check neither toggles nor calls its handler.
  Tap(check);
  EXPECT_THAT(notes, ElementsAre("on", "off"));
}

TEST_F(Ui, TextIsPlainUnlessMarkupAndMeasuredAtOnce) {
  Component& board = Show("面板");
  const auto shown = [] { return Find(&inspect::Shown::path, "column/words").text; };
  auto& words = board.Child<Text>("words");
  words.SetText("<b>一</b>");
  const double line = words.textHeight();
  const double column = board.Child("column").height();
  words.SetText("<b>一</b>\n二");
  // No frame is stepped between setting the text and reading its height: both the text and the
  // column that holds it must measure themselves at once.
  EXPECT_GT(words.textHeight(), 1.9 * line);
  EXPECT_GT(board.Child("column").height(), column + 0.9 * line);
  EXPECT_EQ(shown(), "<b>一</b>\n二");

  words.On(kLinkClick, Bind([this](const EventContext& link) { notes.push_back(link.Data<std::string>()); }));
  // The escaped part must come out letter for letter, brackets and backslash included, while the
  // link and colour tags around it vanish from the shown text.
  words.SetMarkup("[url=terms]协议[/url][color=fault]" + EscapeMarkup("[b]<i>\\") + "[/color]");
  EXPECT_EQ(shown(), "协议[b]<i>\\");
  Tap(words.ToStage({20, line / 2}));
  EXPECT_THAT(notes, ElementsAre("terms"));
}

TEST_F(Ui, AnInputTakesKeysAndKeepsTheEqualsSignFromTheBackKey) {
  Component& board = Show("面板");
  auto& input = board.Child<Input>("input");
  application->SetHooks({.back = Note("back")});
  input.OnChanged(Note("changed"));
  input.On(kFocusIn, Note("in"));
  input.On(kFocusOut, Note("out"));

  input.SetText("a");
  Tap(input);
  inspect::TypeText("=灯");
  EXPECT_EQ(input.text(), "a=灯");
  Tap(board.Child("check"));
  inspect::TypeText("=");
  // SetText reports nothing; the two changes are the two typed characters. The first "=" went into
  // the focused input, and the second, typed after the focus had left, acted as the back key.
  EXPECT_THAT(notes, ElementsAre("in", "changed", "changed", "out", "back"));

  input.SetText("");
  input.SetNumeric(true);
  input.Focus();
  inspect::TypeText("1a灯2");
  EXPECT_EQ(input.text(), "12");
}

TEST_F(Ui, ATouchOnASlidersTrackIsOneOnItsGrip) {
  auto& slider = Show("面板").Child<Slider>("slider");
  slider.Child("grip").On(kTouchEnd, Note("released"));
  Drag({200, 650}, -30, 200);
  // The finger ends at x 170. On a track 400 wide from the stage's left edge that is 170 / 400, or
  // 42.5 of 100; the 200 downwards count for nothing.
  EXPECT_DOUBLE_EQ(slider.value(), 42.5);
  Drag({200, 650}, 500, 0);
  // A drag past the end stops at the largest value.
  EXPECT_EQ(slider.value(), 100);
  EXPECT_THAT(notes, ElementsAre("released", "released"));
}

TEST_F(Ui, ADropDownReportsOnlyTheUsersPick) {
  auto& select = Show("面板").Child<DropDown>("select");
  application->SetHooks({.back = Note("back")});
  select.OnChanged(Note("changed"));
  select.SetItems({"低", "中", "高"}, {"low", "mid", "high"});
  select.SetValue("mid");
  EXPECT_EQ(select.title(), "中");

  Tap(select);
  inspect::PressKey(inspect::Key::Back);
  // The back key closed the open list, leaving the board alone on the root, and did not reach the
  // application's hook, since "back" is never noted.
  EXPECT_EQ(Stage::o().root().children().size(), 1u);
  Tap(select);
  // The open list is not a child of the drop-down, so the item is found by its text anywhere on
  // the stage.
  Tap(Find(&inspect::Shown::text, "高").rect.center());
  EXPECT_EQ(select.value(), "high");
  EXPECT_THAT(notes, ElementsAre("changed"));
}

TEST_F(Ui, TransitionsAndTweensFollowTheSteppedClock) {
  Component& board = Show("面板");
  Object& mover = board.Child("mover");
  Transition& slide = board.transition("slide");
  slide.SetHook("half", Note("half"));
  slide.Play(Note("done"));
  Pass(0.75);
  EXPECT_NEAR(mover.x(), 150, 5);
  EXPECT_TRUE(inspect::Animating());
  Pass(0.3);
  EXPECT_THAT(TakeNotes(), ElementsAre("half", "done"));

  slide.Play(Note("done"));
  slide.Stop();
  // Stopping puts the mover back where the transition began and does not call "done".
  EXPECT_EQ(mover.x(), 0);
  mover.TweenX(500, 1).OnComplete(Note("replaced"));
  // A second tween of the same property takes over from the first, whose completion is never
  // called.
  mover.TweenX(100, 0.4).SetEase(Ease::OutCubic).OnComplete(Note("arrived"));
  Pass(0.2);
  // Halfway through its 0.4 s, OutCubic has covered 1 - 0.5^3 = 0.875 of the way from 0 to 100.
  EXPECT_NEAR(mover.x(), 87.5, 0.01);
  Pass(1);
  EXPECT_THAT(notes, ElementsAre("arrived"));
  EXPECT_FALSE(inspect::Animating());
}

// The driver runs the loop a frame at a time, and does its own work in between: that time passes too.
TEST_F(Ui, ShortRealTimeRunsInARowKeepTheClockWithTheWall) {
  using std::chrono::steady_clock;
  application->Step();
  const double clockAtStart = Clock::o().Now();
  const steady_clock::time_point wallAtStart = steady_clock::now();
  for (int frame = 0; frame < 90; ++frame) {
    application->RunFor(Application::kFrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  // If the clock missed the pauses it would fall behind by 90 times 3 ms, 0.27 s, far outside the
  // tolerance below.
  const double wall = std::chrono::duration<double>(steady_clock::now() - wallAtStart).count();
  // What the last frame has not counted yet is at most a frame and a pause.
  EXPECT_NEAR(Clock::o().Now() - clockAtStart, wall - 0.01, 0.02) << "of " << wall << " s";
}

// An idle loop sleeps until its next timer, and comes round at once for a post from another thread; the clock
// keeps with the wall all the same.
TEST_F(Ui, AnIdleLoopSleepsUntilItHasSomethingToDo) {
  using Seconds = std::chrono::duration<double>;
  using std::chrono::steady_clock;
  application->RunFor(1);  // Quiet from here on.
  application->Step();     // The clock starts level with the wall.
  const std::uint64_t framesAtStart = Clock::o().frame();
  const double clockAtStart = Clock::o().Now();
  const steady_clock::time_point wallAtStart = steady_clock::now();
  const auto since = [&] { return Seconds(steady_clock::now() - wallAtStart).count(); };
  double timerAt = -1, postAt = -1, postedAt = -1, clockAtPost = -1;
  Timers::o().Add(0.4, 1, Bind([&] { timerAt = since(); }));
  application->RunFor(1);
  EXPECT_NEAR(timerAt, 0.4, 0.1);
  // At the slower pace of a waiting loop, twenty.
  EXPECT_LE(Clock::o().frame() - framesAtStart, 6);

  const Callback<> note = Bind([&] {
    postAt = since();
    clockAtPost = Clock::o().Now();
  });
  {
    // The poster is obtained on this thread and moved into the other. The block's end joins that
    // thread, so the times it wrote can be read afterwards without a lock.
    std::jthread poster([&, post = FrameQueue::o().poster()] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      postedAt = since();
      post.Post(note);
    });
    application->RunFor(1);
  }
  EXPECT_GE(postAt, postedAt);
  // The post comes about 0.3 s into a run of 1 s, so a loop that slept through it would be up to
  // 0.7 s late.
  EXPECT_LT(postAt - postedAt, 0.15);
  // Of which the clock counted every second that it slept.
  EXPECT_NEAR(clockAtPost - clockAtStart, postAt, 0.05);
}

// Qt's audio module costs 2.8 MiB: it loads at the first tap that will sound, not at one with the sound off
// or with no sound server to play it on.
TEST_F(Ui, TheAudioModuleLoadsOnlyForATapThatWillSound) {
  // RTLD_NOLOAD returns a handle only if the library is already in the process, so asking does not
  // load it.
  const auto audioLoaded = [] { return dlopen("libQt6Multimedia.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
  ASSERT_FALSE(audioLoaded());
  const std::string wav =
      "RIFF$\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\0\0\0\0";
  const std::string noServer = testing::TempDir() + "no-sound-" + std::to_string(getpid());
  std::filesystem::create_directories(noServer);
  // Keeps the two variables and puts them back on every way out of the test. An optional tells a
  // variable that was unset from one that was empty, and the unset one is removed again. It must
  // be constructed before the first setenv below.
  const struct Environment {
    std::optional<std::string> server, runtime;
    Environment() {
      if (const char* was = std::getenv("PULSE_SERVER")) server = was;
      if (const char* was = std::getenv("XDG_RUNTIME_DIR")) runtime = was;
    }
    ~Environment() {
      server ? setenv("PULSE_SERVER", server->c_str(), 1) : unsetenv("PULSE_SERVER");
      runtime ? setenv("XDG_RUNTIME_DIR", runtime->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
    }
  } restored;

  // A server named, but the sound off.
  setenv("PULSE_SERVER", ("unix:" + noServer + "/native").c_str(), 1);
  Stage::o().SetButtonSound(wav, 0);
  inspect::PlayButtonSound();
  EXPECT_FALSE(audioLoaded());
  // The sound on, but no server where one would be.
  unsetenv("PULSE_SERVER");
  setenv("XDG_RUNTIME_DIR", noServer.c_str(), 1);
  Stage::o().SetButtonSound(wav, 1);
  inspect::PlayButtonSound();
  EXPECT_FALSE(audioLoaded());
  std::filesystem::remove_all(noServer);
}

TEST_F(Ui, LoadersShowPicturesFilesAndComponents) {
  Component& board = Show("面板");
  auto& loader = board.Child<Loader>("loader");
  loader.On(kLoadFailed, Note("failed"));
  // Picture:: means the class here, although the fixture has a function of the same name: a name
  // before :: is looked up among types and namespaces only.
  const PicturePtr picture = Picture::FromGrey(4, 2, std::vector<std::uint8_t>(8, 40));
  loader.SetFill(Fill::MatchWidth);
  loader.SetPicture(picture);
  // The picture is twice as wide as it is high, so matching the loader's width of 200 gives a
  // height of 100.
  EXPECT_EQ(loader.height(), 100);

  const std::string file = testing::TempDir() + "ui-" + std::to_string(getpid()) + ".png";
  io::WriteFile(file, picture->EncodePng());
  board.SetIcon("avatar", file);
  // The screenshot goes over the avatar's file under the same name. It is an ASSERT because the
  // next line dereferences the decoded picture.
  ASSERT_TRUE(inspect::SaveScreenshot(file));
  const std::vector<std::uint8_t> shot = Picture::FromFile(file)->Grey();
  io::Remove(file);
  // One byte per pixel, row by row on a stage 750 wide: this is x 100, y 850.
  EXPECT_EQ(shot[850 * 750 + 100], 40);
  EXPECT_EQ(shot[1150 * 750 + 50], 40);
  // A drawn arc has soft edges.
  const auto acrossArc = std::span(shot).subspan(840 * 750 + 300, 200);
  EXPECT_TRUE(std::ranges::any_of(acrossArc, [](int grey) { return grey > 20 && grey < 235; }));

  loader.SetUrl("");
  EXPECT_EQ(loader.picture(), nullptr);
  loader.SetUrl("ui://specimens/行");
  EXPECT_TRUE(loader.component()->onStage());
  // The file was removed above, so this load fails, and the component shown before it must go as
  // well.
  loader.SetUrl(file);
  EXPECT_EQ(loader.component(), nullptr);
  EXPECT_THAT(notes, ElementsAre("failed"));
}

TEST_F(Ui, DamagedInputIsRefused) {
  for (const std::string& bytes : {std::string(), std::string("qres"), Specimens().substr(0, 200)}) {
    EXPECT_FALSE(Packages::o().Add("damaged", bytes));
    EXPECT_EQ(Picture::Decode(bytes), nullptr);
  }
  // Sixteen pixels of four bytes need 64, so this is one byte short.
  EXPECT_EQ(Picture::FromRgba(4, 4, std::vector<std::uint8_t>(63)), nullptr);
  // A package whose offsets point anywhere: each of its tree's, to names, data and children.
  const std::string whole = Specimens();
  std::size_t tree = 0;
  // Bytes 8 to 11 of the bundle hold the tree's offset, highest byte first: 0, 0, 1, 32 would give
  // 288.
  for (int i = 8; i < 12; ++i) tree = tree << 8 | static_cast<unsigned char>(whole[i]);
  // Steps by two because the tree's fields are two or four bytes long, so every four-byte one is
  // hit. What Add returns is not checked: some changes leave a usable package, and the test is
  // that none brings the process down.
  for (std::size_t at = tree; at + 4 <= whole.size(); at += 2) {
    std::string damaged = whole;
    damaged.replace(at, 4, "\x7f\xff\xff\xf0");
    Packages::o().Add("damaged", damaged);
  }
  // A root that does not say that it is a folder, whose children Qt looks through all the same.
  std::string rootless = whole;
  // Ten bytes after the root's name offset: two of flags, four of child count, four of first
  // child. The length is given because the bytes begin with zeros, where a plain C string would
  // end.
  rootless.replace(tree + 4, 10, std::string_view("\0\0\x7f\xff\xff\xf0\0\0\0\0", 10));
  EXPECT_FALSE(Packages::o().Add("damaged", rootless));
}

}  // namespace
}  // namespace domovane::ui
