// A monkey: random taps, holds, drags, text and back keys on whatever shows, while the cloud misbehaves.
// The app must not crash, hang or log what it should not, secrets above all, and must always take touches
// again.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#define DOMOVANE_SANITIZER_DEATH_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOMOVANE_SANITIZER_DEATH_CALLBACK 1
#endif
#endif
#ifdef DOMOVANE_SANITIZER_DEATH_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

#include "account/model/auth.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/core/screens.h"
#include "framework/dialogs/loading_view.h"
#include "framework/view/root_node.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "navigation/speakers.h"
#include "platform/engine/application.h"
#include "platform/ui/inspect.h"
#include "platform/ui/stage.h"
#include "tests/robust/robust.h"
#include "tools/drive/open_screen.h"

namespace domovane {
namespace {

namespace inspect = ui::inspect;
using sim::Fault;

// Ids that open a pop-up in place of a screen, each with a child that only that pop-up has.
const std::pair<const AnyScreenId&, std::string_view> kPopUps[] = {
    {screen::SoundBluetoothDialog, "/disconnect"},
};

// The simulator's world beside the cloud: the estate's server, a speaker's Bluetooth, the central air's bus,
// devices that go offline, sensors, notices, the weather and the phone; and how a recovery puts it back.
const std::vector<std::vector<std::string>> kWorld = {
    {"estate", "down"},
    {"estate", "slow", "8"},
    {"speaker", "bluetooth", "garbled"},
    {"speaker", "bluetooth", "twice"},
    {"speaker", "bluetooth", "silent"},
    {"speaker", "bluetooth", "nothing"},
    {"bus", "bridge", "refuse"},
    {"bus", "gateway", "late"},
    {"device", "offline", "hub-1"},
    {"device", "offline", "front-lock"},
    {"device", "offline", "study-speaker"},
    {"device", "offline", "reception-485"},
    {"motion", "bedroom-motion"},
    {"door", "entry-door-sensor", "open"},
    {"door", "entry-door-sensor", "close"},
    {"sensor", "unit-living", "31", "70"},
    {"notice", "22", "设备告警"},
    {"notice", "11", "摄像头报警"},
    {"weather", "home", "小雨", "15"},
    {"phone", "permission", "CAMERA", "denied"},
    {"phone", "wifi", "jlaqfdsdyprzmqb"},
    {"pairing", "speaker"},
    {"assistant", "say", "客厅温度"},
};
const std::vector<std::vector<std::string>> kWorldAgain = {
    {"estate", "up"},
    {"estate", "slow", "0"},
    {"speaker", "bluetooth", "none"},
    {"device", "online", "hub-1"},
    {"device", "online", "front-lock"},
    {"device", "online", "study-speaker"},
    {"device", "online", "reception-485"},
    {"phone", "permission", "CAMERA", "granted"},
};

// After the faults end, time-outs and retries may take this long before the app is itself again.
constexpr double kRecovery = 90;
constexpr int kStepsBetweenChecks = 25;
// The screens that a short run reaches at the least: more than the home and the screens next to it.
constexpr std::size_t kShortReach = 10;
// No frame of the app, nor a wait for I/O, takes this long in real time: the main loop is stuck.
constexpr double kStuck = 120;

class Monkey : public robust::QuietJourney {
 protected:
  Monkey() : random(robust::Seed()) {
    current = this;
#ifdef DOMOVANE_SANITIZER_DEATH_CALLBACK
    // A sanitizer ends the run at once; the steps that led there are told first.
    __sanitizer_set_death_callback([] {
      if (current) fmt::print(stderr, "seed {}: the steps before:\n{}\n", robust::Seed(), current->History());
    });
#endif
  }
  ~Monkey() override {
    current = nullptr;
  }

  void Step();
  void Touch(ui::Point point, double seconds);
  void Drag(ui::Point from, ui::Point to);
  void TypeSomething();
  void Disturb();
  // Between the frames of each action too, since a set-up page may give up on its device within a step.
  void AfterAction() override {
    QuietJourney::AfterAction();
    NoteReached();
  }
  // Notes each id that shows: a screen on top of its stack, the debug overlay over them, or the pop-up
  // that an id opens in place of a screen.
  void NoteReached() {
    for (const AnyScreenId* id : AnyScreenId::All()) {
      const QELScene* view = Screens::View(*id);
      if (view && view->onStage() && (Screens::IsOnTop(*id) || OnDebugLayer(*view))) reached.insert(id);
    }
    for (const inspect::Shown& shown : inspect::Tree()) {
      if (!shown.path.starts_with("aboveLayer/")) continue;
      for (const auto& [id, child] : kPopUps) {
        if (shown.path.ends_with(child)) reached.insert(&id);
      }
    }
  }
  static bool OnDebugLayer(const QELScene& view) {
    return std::ranges::any_of(QELRootNode::o().debugLayer().children(),
                               [&](const auto& child) { return child.get() == &view; });
  }
  // The bound ids that the run has not reached, by name.
  std::vector<std::string_view> Unreached() const {
    std::vector<std::string_view> missed;
    for (const AnyScreenId* id : AnyScreenId::All()) {
      if (Screens::IsBound(*id) && !reached.contains(id)) missed.push_back(id->name);
    }
    std::ranges::sort(missed);
    return missed;
  }
  std::string Reach() const {
    return fmt::format("reached {} of {} ids; not reached: {}", reached.size(), AnyScreenId::All().size(),
                       fmt::join(Unreached(), " "));
  }
  // Ends the faults and waits until the app takes touches again.
  bool Recovers();
  void Note(std::string what) {
    watchdog.Beat();
    std::lock_guard lock(historyMutex);
    history.push_back(fmt::format("{}: {}", step.load(), std::move(what)));
    if (robust::Tracing()) {
      fmt::print("{} (on {})\n", history.back(), Top());
      std::fflush(stdout);  // So that the trace stops where a sanitizer stops the run.
    }
    if (history.size() > 30) history.pop_front();
  }
  std::string History() {
    std::lock_guard lock(historyMutex);
    std::string lines;
    for (const std::string& line : history) lines += line + "\n";
    return lines;
  }

  // No line of the log may hold the password, a token that the app was given, or the key of the store.
  void ExpectNoSecretsLogged() {
    if (const std::string& token = CDataAuth::o().token(); !token.empty()) secrets.insert(token);
    for (; logChecked < log().size(); ++logChecked) {
      for (const std::string& secret : secrets) {
        EXPECT_FALSE(text::Contains(log()[logChecked], secret))
            << "step " << step << ": " << log()[logChecked];
      }
    }
  }

  static inline Monkey* current = nullptr;
  robust::Random random;
  std::atomic<int> step = 0;
  std::mutex historyMutex;
  std::deque<std::string> history;
  std::set<std::string> secrets = {sim::demo::kPassword};
  std::size_t logChecked = 0;
  std::set<const AnyScreenId*> reached;
  // The server that the run signs in to, which the debug switcher may have changed to one that is not there.
  std::string server;
  robust::Watchdog watchdog{kStuck, [this] {
                              return fmt::format("seed {}, step {}: the steps before:\n{}", robust::Seed(),
                                                 step.load(), History());
                            }};
};

// What a touch could be aimed at: whatever shows and has a click handler or takes text.
std::vector<inspect::Shown> Targets() {
  std::vector<inspect::Shown> targets;
  for (const inspect::Shown& shown : inspect::Tree()) {
    if ((shown.hasClickHandler || shown.input) && shown.visible.width > 0 && shown.visible.height > 0)
      targets.push_back(shown);
  }
  return targets;
}

int FailureCount() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int i = 0; i < result.total_part_count(); ++i) failures += result.GetTestPartResult(i).failed();
  return failures;
}

// The screen takes touches, or else a dialog on it does.
bool TakesTouches() {
  if (!QELRootNode::o().touchable()) return false;
  if (QELRootNode::o().normalLayer().touchable()) return true;
  return std::ranges::any_of(inspect::Tree(), [](const inspect::Shown& shown) {
    return shown.path.starts_with("aboveLayer/") && shown.hasClickHandler && shown.visible.width > 0 &&
           shown.visible.height > 0 && inspect::Reaches(shown, shown.visible.center());
  });
}

// What holds touches, for a failure's message.
std::string Holders() {
  QELRootNode& root = QELRootNode::o();
  std::string holders =
      fmt::format("the root {}, the screens' layer {}, {} waiting on the busy indicator",
                  root.touchable() ? "takes touches" : "takes none",
                  root.normalLayer().touchable() ? "takes touches" : "takes none", LoadingView::showCount());
  for (const inspect::Shown& shown : inspect::Tree()) {
    if (shown.path.starts_with("normalLayer/") || !shown.hasClickHandler) continue;
    const bool reached = shown.visible.width > 0 && shown.visible.height > 0 &&
                         inspect::Reaches(shown, shown.visible.center());
    holders += fmt::format("; above the screens: {}{}", shown.path, reached ? "" : " (out of reach)");
  }
  return holders;
}

ui::Point Inside(robust::Random& random, const ui::Rect& rect) {
  return {rect.x + random.Between(0.1, 0.9) * rect.width, rect.y + random.Between(0.1, 0.9) * rect.height};
}

void Monkey::Touch(ui::Point point, double seconds) {
  inspect::Press(point);
  Frame();
  Wait(seconds);
  inspect::Release(point);
  AfterAction();
}

void Monkey::Drag(ui::Point from, ui::Point to) {
  inspect::Press(from);
  const int frames = 2 + static_cast<int>(random.Below(12));
  for (int i = 1; i <= frames; ++i) {
    Frame();
    inspect::Move({from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames});
  }
  inspect::Release(to);
  AfterAction();
}

void Monkey::TypeSomething() {
  std::vector<inspect::Shown> inputs;
  for (const inspect::Shown& shown : Targets()) {
    if (shown.input) inputs.push_back(shown);
  }
  if (inputs.empty()) return;
  const inspect::Shown& input = random.Pick(inputs);
  const std::string text = random.Text();
  Note(fmt::format("type {:?} into {}", text.substr(0, 40), input.path));
  Touch(input.visible.center(), 0);
  if (!ui::Stage::o().inputFocused()) return;
  inspect::PressKey(inspect::Key::SelectAll);
  text.empty() ? inspect::PressKey(inspect::Key::Backspace) : inspect::TypeText(text);
  if (random.Chance(0.3)) inspect::PressKey(inspect::Key::Enter);
  AfterAction();
}

void Monkey::Disturb() {
  constexpr Fault::Kind kKinds[] = {Fault::Kind::Drop,  Fault::Kind::Kick,   Fault::Kind::Silent,
                                    Fault::Kind::Delay, Fault::Kind::Refuse, Fault::Kind::Garble,
                                    Fault::Kind::Split};
  sim::Cloud& cloud = this->cloud();
  switch (random.Below(6)) {
    case 3: {
      // The rest of the world misbehaves too, or moves: what the newer screens hear of it.
      const std::vector<std::string>& command = random.Pick(kWorld);
      Note("sim " + fmt::format("{}", fmt::join(command, " ")));
      const JsonObject answer = sim().Command(command);
      EXPECT_TRUE(json::Bool(answer, "ok")) << json::Text(answer, "error");
      break;
    }
    case 0:
      Note("the cloud drops every connection");
      cloud.DropConnections();
      break;
    case 1:
      Note("the cloud kicks every session");
      cloud.KickConnections();
      break;
    case 2: {
      const bool down = random.Chance(0.5);
      Note(down ? "the cloud goes down" : "the cloud comes up");
      cloud.SetReachable(!down);
      break;
    }
    default: {
      Fault fault{.kind = kKinds[random.Below(std::size(kKinds))],
                  .once = random.Chance(0.7),
                  .seconds = random.Between(0.5, 12)};
      if (!cloud.received().empty() && random.Chance(0.8))
        fault.route = random.Pick(std::vector(cloud.received().begin(), cloud.received().end())).route;
      Note(fmt::format("fault {} on {}{}", static_cast<int>(fault.kind),
                       fault.route.empty() ? "all" : fault.route, fault.once ? ", once" : ""));
      cloud.faults().Add(std::move(fault));
    }
  }
}

void Monkey::Step() {
  if (Application::Current().quitting()) {
    Note("the app quit; it starts again");
    Restart();
    return;
  }
  const std::vector<inspect::Shown> targets = Targets();
  const double roll = random.Between(0, 1);
  if (roll < 0.06) return Disturb();
  if (roll < 0.13) {
    Note("back");
    return Back();
  }
  if (roll < 0.20) return TypeSomething();
  // Screens that no tap leads to, opened by id; only when signed in, since they show the user's homes.
  if (roll < 0.23 && Screens::IsOpen(screen::CModuleMainIndex)) {
    // Half the time one that the run has not reached yet, so that a long run reaches them all.
    std::vector<const AnyScreenId*> bound;
    std::vector<const AnyScreenId*> unreached;
    for (const AnyScreenId* id : AnyScreenId::All()) {
      if (!Screens::IsBound(*id)) continue;
      bound.push_back(id);
      if (!reached.contains(id)) unreached.push_back(id);
    }
    const AnyScreenId* id =
        !unreached.empty() && random.Chance(0.5) ? random.Pick(unreached) : random.Pick(bound);
    Note(fmt::format("open {}", id->name));
    try {
      // From home, as a user would come to it: two set-ups stacked by id would wait on one port of the
      // phone at once, which no user can bring about.
      Screens::PopTo(screen::CModuleMainIndex);
      Settle();
      // Seen at its first frame, since a set-up page opened with nothing to set up may give up at once.
      OpenScreen(*id);
      Frame();
      NoteReached();
      AfterAction();
    } catch (const DriverError&) {
    }
    return;
  }
  // Mostly what can be touched; sometimes anywhere on the stage.
  const ui::Rect stage{0, 0, 750, 1334};
  const bool aimed = !targets.empty() && random.Chance(0.85);
  const inspect::Shown* target = aimed ? &random.Pick(targets) : nullptr;
  const ui::Point point = target ? Inside(random, target->visible) : Inside(random, stage);
  const std::string where =
      fmt::format("{:.0f},{:.0f}{}", point.x, point.y, target ? " " + target->path : "");
  if (roll < 0.80) {
    Note("tap " + where);
    Touch(point, 0);
  } else if (roll < 0.88) {
    const double seconds = random.Between(0.4, 3);
    Note(fmt::format("hold {} for {:.1f} s", where, seconds));
    Touch(point, seconds);
  } else {
    const ui::Point to{point.x + random.Between(-400, 400), point.y + random.Between(-700, 700)};
    Note(fmt::format("drag {} to {:.0f},{:.0f}", where, to.x, to.y));
    Drag(point, to);
  }
}

bool Monkey::Recovers() {
  const auto startAgainIfQuit = [this] {
    if (!Application::Current().quitting()) return false;
    Note("the app quit; it starts again");
    Restart();
    return true;
  };
  startAgainIfQuit();
  cloud().faults().Clear();
  cloud().SetReachable(true);
  for (const std::vector<std::string>& command : kWorldAgain) {
    const JsonObject answer = sim().Command(command);
    EXPECT_TRUE(json::Bool(answer, "ok")) << json::Text(answer, "error");
  }
  const auto Recovered = [this] {
    watchdog.Beat();
    return TakesTouches();
  };
  bool touchable = WaitFor(Recovered, kRecovery);
  // The step may have begun the app's end, which comes once the dialog that asked has gone.
  if (!touchable && startAgainIfQuit()) touchable = WaitFor(Recovered, kRecovery);
  // Now and then a user signs in again, so that the monkey sees more than the login screen.
  if (touchable && Screens::IsOnTop(screen::CModuleLogin) && random.Chance(0.5)) {
    Note("signs in again");
    if (CApplicationConfig::o().SERVER_ADDR != server) {
      Note("sets the server back in the debug switcher");
      CApplicationConfig::o().SwitchServer(server);
    }
    try {
      SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
      Wait(2);
    } catch (const DriverError&) {
    }
  }
  return touchable;
}

TEST_F(Monkey, TapsHoldsDragsTypesAndGoesBackWhileTheCloudMisbehaves) {
  const int steps = robust::Steps(400, 50000);
  // Ids that nothing binds yet log so by design; they are gaps in the app, not faults that the monkey finds.
  AllowLog("no screen is bound to");
  // What the app rightly reports of the faults: a garbled reply, an unreadable resource list.
  AllowLog("parse json error");
  AllowLog("loadlistfile");
  // With the debug log on, which writes the most.
  SignIn({{"IS_DEBUG", true}});
  secrets.insert(CApplicationConfig::o().KEY_64);
  server = CApplicationConfig::o().SERVER_ADDR;
  Settle();
  int failures = 0;
  const double began = robust::MonotonicSeconds();
  for (step = 0; step < steps; ++step) {
    if (robust::Long() && step % 5000 == 0) {
      fmt::print("seed {}, step {}, {:.0f} s: {} screens reached, on {}\n", robust::Seed(), step.load(),
                 robust::MonotonicSeconds() - began, reached.size(), Top());
      std::fflush(stdout);
    }
    // Each step draws from a stream of its own, so that a screen that shows one target more or less, as
    // the network's timing may have it, changes that step's choice and not every one after it.
    random = robust::Random(robust::Seed(), static_cast<std::uint32_t>(step));
    try {
      Step();
    } catch (const DriverError& error) {
      Note(std::string("the driver: ") + error.what());
    }
    watchdog.Beat();
    NoteReached();
    ExpectNoSecretsLogged();
    if (step % kStepsBetweenChecks == kStepsBetweenChecks - 1 || step == steps - 1) {
      if (!Recovers()) {
        fmt::print("seed {}, step {}: the steps before:\n{}\n{}\n", robust::Seed(), step, History(), Reach());
        FAIL() << "seed " << robust::Seed() << ": at step " << step
               << " the app takes no touches: " << Holders();
      }
    }
    // Each fault is told with the steps that led to it. A long run goes on to find more.
    if (const int now = FailureCount(); now > failures) {
      failures = now;
      fmt::print("seed {}, step {}: a failure above; the steps before it:\n{}\n", robust::Seed(), step,
                 History());
      if (!robust::Long() || failures >= 20) break;
    }
  }
  fmt::print("seed {}, {} steps in {:.0f} s: {}\n", robust::Seed(), step.load(),
             robust::MonotonicSeconds() - began, Reach());
  // A whole long run reaches every screen, one that opens by id only among them; a short one a good many.
  if (!robust::Long()) {
    EXPECT_GE(reached.size(), kShortReach) << Reach();
  } else if (step == steps) {
    EXPECT_THAT(Unreached(), testing::IsEmpty());
  }
}

TEST(Watchdog, TellsAndEndsARunWhoseMainLoopIsStuck) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        robust::Watchdog watchdog(0.3, [] { return std::string("the steps before"); });
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
      },
      "has not come round for 0 s\nthe steps before");
  // A loop that comes round often enough is left alone.
  robust::Watchdog watchdog(0.3, [] { return std::string(); });
  for (int beat = 0; beat < 40; ++beat) {
    watchdog.Beat();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace
}  // namespace domovane
