#include "bench/figures.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <malloc.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "account/model/web_page.h"
#include "base/log.h"
#include "bench/children.h"
#include "bench/meter.h"
#include "bench/session.h"
#include "bench/window.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "framework/core/screens.h"
#include "framework/scene/director.h"
#include "framework/store/data_store.h"
#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "home/screens/device_list/dispatch.h"
#include "navigation/account.h"
#include "navigation/debug.h"
#include "navigation/home.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/ui/inspect.h"
#include "platform/ui/web_view.h"
#include "sim/estate/estate_server.h"
#include "sim/phone/phone.h"
#include "tools/drive/open_screen.h"

namespace domovane::bench {
namespace {

namespace inspect = ui::inspect;

constexpr int kLargeDevices = 10000;
constexpr int kLargeRooms = 400;
constexpr int kSmallDevices = 50;
constexpr int kSmallRooms = 2;
constexpr int kPushesPerFrame = 100;
constexpr char kWebPage[] = "first open of the in-app web page";
constexpr char kWebPageTarget[] = "≤ 300 ms, and nothing of it paid at start";
constexpr char kScrolling[] =
    "10,000 devices in 400 rooms, 100 pushes a frame, list scrolling: 99th-percentile frame";

// A device row of a demo home that opens a screen, and where it is.
struct PanelRow {
  const AnyScreenId* id;
  Param param;
  std::string house;
  int room;
  int row;
};

struct PanelRows {
  std::vector<PanelRow> rows;
  // Screens that rows name but that this build has none of.
  std::set<const AnyScreenId*> missing;
};

// The first row of each screen, in the current home or, with `everyHouse`, in every home of the account.
PanelRows FindPanelRows(bool everyHouse = false) {
  PanelRows found;
  std::set<const AnyScreenId*> seen;
  CDataMainData& cache = CDataMainData::o();
  const HouseList houses = everyHouse ? cache.homeInfos() : HouseList{cache.currentHome()};
  for (const HousePtr& house : houses) {
    const std::vector<RoomPtr> rooms = house->GetGrids();
    for (int room = 0; room < std::ssize(rooms); ++room) {
      const DeviceRows devices = rooms[room]->getDevices();
      for (int row = 0; row < std::ssize(devices); ++row) {
        DeviceScreen screen = ScreenOfDevice(devices[row]);
        if (!screen.id || !screen.notice.empty() || !seen.insert(screen.id).second) continue;
        if (!Screens::IsBound(*screen.id))
          found.missing.insert(screen.id);
        else
          found.rows.push_back({screen.id, std::move(screen.param), house->_id, room, row});
      }
    }
  }
  return found;
}

std::string TopName() {
  const QELScene* top = QELDirector::o().runningScene();
  const AnyScreenId* id = top ? Screens::IdOf(*top) : nullptr;
  return id ? std::string(id->name) : "a screen with no id";
}

struct PanelTimes {
  double first = -1, after = -1;  // after: the median of the later openings
  // The same in processor time of the main thread.
  double firstWork = -1, afterWork = -1;
};

// Milliseconds of processor time of this thread, the app's main one, which other processes of a busy machine
// change less than they do the time on the clock.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The finger's lifting from a row, to the frame that shows `id` (milliseconds, negative when none does). One
// function, so that a profiler can be told to count inside it alone.
[[gnu::noinline]] double TapToPanel(Session& app, const ui::Point& point, const AnyScreenId& id) {
  const double start = NowSeconds();
  inspect::Release(point);
  const double drawn = app.TimeUntilDrawn([&] { return Showing(id); }, 3);
  return drawn < 0 ? drawn : (NowSeconds() - start) * 1000;
}

// The same, named for the first opening and for the later ones, which a profiler can count apart.
[[gnu::noinline]] double FirstTapToPanel(Session& app, const ui::Point& point, const AnyScreenId& id) {
  return TapToPanel(app, point, id);
}
[[gnu::noinline]] double LaterTapToPanel(Session& app, const ui::Point& point, const AnyScreenId& id) {
  return TapToPanel(app, point, id);
}

// Opens each panel from its row, first and then `kLater` times more, timing each.
std::map<const AnyScreenId*, PanelTimes> TimePanels(Session& app, const std::vector<PanelRow>& panels) {
  constexpr int kLater = 3;
  constexpr double kLookAtTheList = 0.25;
  std::map<const AnyScreenId*, PanelTimes> times;
  for (const PanelRow& panel : panels) {
    PanelTimes& timed = times[panel.id];
    std::vector<double> later, laterWork;
    for (int time = 0; time <= kLater; ++time) {
      app.GoHome();
      if (CDataMainData::o().currentHomeId() != panel.house) {
        CDataMainData::o().switchHouse(panel.house);
        app.Settle();
      }
      app.GoHome(panel.room);
      const std::string row = fmt::format("list_device/{}", panel.row);
      for (int drags = 0; drags < 20 && !Driver::Shows(row); ++drags) app.Drag("list_device", 0, -300);
      app.Settle();
      // A moment of a still screen before the finger comes down, as a person's taps have: the driver acts at
      // once, where work that the app leaves for when nothing moves would otherwise land in the tap.
      app.Wait(kLookAtTheList);
      const auto shown = Driver::Find(row);
      if (!shown) break;
      // Left of the middle: some rows keep their switch there, which a tap on the row must miss.
      const ui::Point point{shown->visible.x + shown->visible.width * 0.25, shown->visible.center().y};
      inspect::Press(point);
      Application::Current().Step();
      // From the finger's lifting, which makes the panel there and then.
      const double before = ThreadMs();
      const double ms = (time == 0 ? FirstTapToPanel : LaterTapToPanel)(app, point, *panel.id);
      const double work = ThreadMs() - before;
      app.Settle();
      if (ms < 0) {
        fmt::print(stderr, "{} did not open from its row: {} is on top\n", panel.id->name, TopName());
        break;
      }
      if (time == 0) {
        timed.first = ms;
        timed.firstWork = work;
      } else {
        later.push_back(ms);
        laterWork.push_back(work);
      }
    }
    if (std::ssize(later) == kLater) {
      timed.after = Median(later);
      timed.afterWork = Median(laterWork);
    }
  }
  return times;
}

constexpr char kPanelTap[] = "tap on a device row to its panel's first frame, slowest of all panels";
constexpr char kPanelTarget[] = "≤ 8 ms, then ≤ 4 ms";

// With `each`, also prints every panel's times, slowest first, and the screens that no row reached. With
// names in `only`, opens those panels alone.
void MeasurePanels(Session& app, bool each = false, const std::vector<std::string>& only = {}) {
  PanelRows found = FindPanelRows(true);
  if (!only.empty()) {
    std::erase_if(found.rows,
                  [&](const PanelRow& row) { return std::ranges::count(only, row.id->name) == 0; });
    if (found.rows.empty()) throw std::runtime_error("no row of the demo homes opens those screens");
  }
  const auto times = TimePanels(app, found.rows);
  std::pair<const AnyScreenId*, double> first{nullptr, 0}, after{nullptr, 0};
  std::vector<std::string> missed;
  for (const auto& [id, time] : times) {
    if (time.first < 0 || time.after < 0) missed.emplace_back(id->name);
    if (time.first > first.second) first = {id, time.first};
    if (time.after > after.second) after = {id, time.after};
  }
  std::vector<const AnyScreenId*> unreached;
  for (const AnyScreenId* id : DeviceScreenIds()) {
    const bool asked = only.empty() || std::ranges::count(only, id->name) > 0;
    if (asked && !times.contains(id) && !found.missing.contains(id)) unreached.push_back(id);
  }
  if (each) {
    std::vector<std::pair<const AnyScreenId*, PanelTimes>> slowest(times.begin(), times.end());
    std::ranges::sort(slowest, std::greater{}, [](const auto& panel) { return panel.second.first; });
    fmt::print(
        "   first    after    first    after  (ms on the clock, then of the main thread's processor time)\n");
    for (const auto& [id, time] : slowest) {
      fmt::print("{:8.2f} {:8.2f} {:8.2f} {:8.2f}  {}\n", time.first, time.after, time.firstWork,
                 time.afterWork, id->name);
    }
    for (const AnyScreenId* id : unreached) fmt::print("no row of the demo homes opens {}\n", id->name);
  }
  if (!first.first) {
    ReportFigure({kPanelTap, "", kPanelTarget, {}, "no row of the demo homes opened its panel"});
    return;
  }
  std::string note = fmt::format(
      "{} panels, each from the first row that opens it in the demo homes, from the finger's lifting after a "
      "quarter of a second of a still screen; then: the median of 3 more",
      times.size());
  if (!missed.empty()) note += fmt::format("; {} opened nothing from its row", fmt::join(missed, ", "));
  if (!unreached.empty()) {
    std::vector<std::string_view> names;
    for (const AnyScreenId* id : unreached) names.push_back(id->name);
    note += fmt::format("; no row of the demo homes leads to {}", fmt::join(names, ", "));
  }
  if (!found.missing.empty())
    note += fmt::format("; {} that rows name are not in this build", found.missing.size());
  ReportFigure({kPanelTap,
                fmt::format("{:.1f} ms ({}), then {:.1f} ms ({})", first.second, first.first->name,
                            after.second, after.first->name),
                kPanelTarget, first.second <= 8 && after.second <= 4 && missed.empty(), note});
}

void MeasureIdle(Session& app) {
  app.GoHome(0);
  app.Wait(2);
  // What the stepped frames left undrawn, and a second of the real loop to settle in.
  app.meter().DrawNow();
  Application::Current().RunFor(1);
  constexpr double kSeconds = 5;
  const std::uint64_t shown = app.meter().shown(), frames = Clock::o().frame();
  const double cpu = CpuSeconds();
  Application::Current().RunFor(kSeconds);
  const double share = (CpuSeconds() - cpu) / kSeconds * 100;
  const std::uint64_t drawn = app.meter().shown() - shown, ran = Clock::o().frame() - frames;
  ReportFigure(
      {"idle on the home screen", fmt::format("{:.2f} % of a core, {} frames drawn", share, drawn),
       "≤ 0.5 %, nothing drawn", share <= 0.5 && drawn == 0,
       fmt::format("{:.0f} s of the real loop, the simulator's heartbeat included; the loop came round "
                   "{} times",
                   kSeconds, ran)});
}

// Every screen that can be entered by its id, panels among them, but for the login and the home, which the
// logouts and the returns reach, and the debug overlay, which opens only while debug logging is on.
std::vector<const AnyScreenId*> OpenableScreens() {
  std::vector<const AnyScreenId*> screens;
  for (const AnyScreenId* id : AnyScreenId::All()) {
    if (Screens::IsBound(*id) && id != &screen::CModuleLogin && id != &screen::CModuleMainIndex &&
        id != &screen::DebugView)
      screens.push_back(id);
  }
  std::ranges::sort(screens, {}, &AnyScreenId::name);
  return screens;
}

// Back home from wherever a screen led, pop-ups and all.
void ReturnHome(Session& app) {
  // A dialog that a screen left up takes the back key while nothing has been opened over it.
  for (int dialogs = 0; dialogs < 3 && app.Shows("aboveLayer/blankButton"); ++dialogs) app.Back();
  // At home the back key would ask whether to quit.
  for (int screens = 0; screens < 10 && !Screens::IsOnTop(screen::CModuleMainIndex); ++screens) app.Back();
  if (Screens::IsOpen(screen::CModuleMainIndex)) Screens::PopTo(screen::CModuleMainIndex);
  app.Settle();
}

// A screen's page is loaded by its engine in real time, on threads and in a process of its own, where an
// opening's frames pass on the app's stepped clock in a few milliseconds: an opening waits for its page as a
// person would, so that every opening of a web page loads it whole, and not only those that a quick machine
// let finish before the screen went.
void AwaitPage() {
  constexpr double kPatience = 5;
  const double until = NowSeconds() + kPatience;
  while (NowSeconds() < until) {
    QQuickItem* frame = PageFrame();
    QObject* view = frame ? frame->property("_view").value<QObject*>() : nullptr;
    // A screen with no address for its page (an edition without a shop) loads nothing.
    if (!view || view->property("url").toUrl().isEmpty()) return;
    if (view->property("loadProgress").toInt() == 100 && !view->property("loading").toBool()) return;
    Application::Current().RunFor(Application::kFrameSeconds);
  }
}

// The C library's allocator raises the sizes at which it maps a block of its own and gives a heap's free top
// back as large blocks come and go. Raised, a block of some megabytes that a web page's engine takes on a
// thread of its own and frees with the page stays at the top of that thread's heap, which a trim gives back
// only for the main thread's: a reading held it or not by chance. Kept at the allocator's first sizes, a
// freed large block goes back to the system at once, as it does on a phone.
void KeepHeapThresholds() {
  constexpr int kFirstSize = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kFirstSize);
  mallopt(M_TRIM_THRESHOLD, kFirstSize);
}

// 500 openings of every screen and panel in turn, each with a fitting parameter as the driver's `open` gives
// it, and 20 logouts between them; gives the growth in MiB.
void MeasureGrowth(Session& app) {
  constexpr int kLogouts = 20, kOpenings = 500;
  KeepHeapThresholds();
  const std::vector<const AnyScreenId*> screens = OpenableScreens();
  std::set<std::string_view> unopened;
  std::size_t next = 0;
  const auto OpenSome = [&](std::size_t count) {
    for (std::size_t opening = 0; opening < count; ++opening) {
      const AnyScreenId& id = *screens[next++ % screens.size()];
      bool opened = false;
      // The message's web page shows the address that its caller gives it. Opened by id it would show
      // whatever an earlier screen left, which in the first round is none, so that its first page would fall
      // in a round that is measured.
      if (&id == &screen::CModuleMessageWebView)
        CDataWebView::o().setUrl(app.sim().cloud().HttpUrl("index.do"));
      try {
        OpenScreen(id);
        app.Settle();
        AwaitPage();
        opened = Screens::IsOpen(id);
      } catch (const std::exception&) {
      }
      if (!opened) unopened.insert(id.name);
      ReturnHome(app);
    }
  };
  const auto Relogin = [&] {
    Broadcast(CDataConsts::KDataUserLoginOut);
    app.WaitFor([] { return Showing(screen::CModuleLogin); });
    app.Wait(3);  // for the notice of the logout to go
    app.SignIn();
  };
  // What the simulator records of the requests and the shell's calls for the tests is bounded, and no part of
  // the app. The resident size is read once it holds still, since a web page's engine lets go of its memory
  // in its own time: in seconds of the real clock, on which the engine's threads run, not of the app's
  // stepped one.
  const auto Measure = [&] {
    app.sim().cloud().ForgetRequests();
    app.sim().Get<sim::EstateServer>().ForgetRequests();
    app.sim().Get<sim::Phone>().ForgetCalls();
    // What the script heap holds of the screens that are gone waits for its next collection, whenever that
    // comes: collected before both readings, the figure does not depend on where it fell.
    CollectScriptHeap();
    app.Settle();
    double resident = 0;
    for (int second = 0; second < 15; ++second) {
      Application::Current().RunFor(1);
      TrimHeap();
      const double last = std::exchange(resident, ResidentMiB());
      if (std::abs(resident - last) < 0.05) break;
    }
    return std::pair{resident, HeapInUseMiB()};
  };
  // One round of every screen first, so that what is made once and kept is not counted.
  OpenSome(screens.size());
  Relogin();
  const auto [before, heapBefore] = Measure();
  for (int round = 0; round < kLogouts; ++round) {
    OpenSome(kOpenings / kLogouts);
    Relogin();
  }
  const auto [after, heapAfter] = Measure();
  const double growth = after - before;
  std::string note = fmt::format(
      "{} screens and panels in turn; resident size once it holds still, the script heap collected and free "
      "heap given back (the allocator kept at its first thresholds, so that a freed large block goes back "
      "too), against the same after a first round of all; a web page's opening waits for its "
      "page; "
      "heap in use {:+.1f} MiB",
      screens.size(), heapAfter - heapBefore);
  if (!unopened.empty()) {
    note += fmt::format("; {} open only from their callers, in a live flow:", unopened.size());
    for (const std::string_view name : unopened) note += fmt::format(" {}", name);
  }
  ReportFigure({"memory growth over 500 openings of every panel and screen and 20 logouts",
                fmt::format("{:.1f} MiB", growth), "≤ 2 MiB", growth <= 2, note});
}

// The simulated cloud lies in this process only for the benchmark, and as it sends a burst of pushes it frees
// what it made for them (their bodies, copied out of its tree): thousands of small blocks, which the
// allocator keeps in lists and sorts all at once at the next large request, which would be the app's socket's
// read of the burst: the app's first frame would pay for the cloud's frees, a fifth of a push's misses of the
// processor's caches in the small home and nearly a third of them in the large, where those blocks lie
// scattered through a large heap. A large request of the cloud's own, made and let go at once, has them
// sorted before the measured frames.
void SortFreed() {
  constexpr std::size_t kLarge = 64 << 10;  // Beneath the size that the allocator maps apart.
  void* volatile block = std::malloc(kLarge);
  std::free(block);
}

// A push of one device's record, at the device, as `frames` frames pass.
class Pusher {
 public:
  Pusher(sim::Simulator& sim, std::vector<std::string> ids) : sim(sim) { Pick(std::move(ids)); }

  // The devices that later pushes pick from, found in the simulator's tree now: finding one among ten
  // thousand there at each push would take the processor's caches before the app's frames, whose cost is
  // measured, and in the large home alone. A reference holds while the tree keeps its records.
  void Pick(std::vector<std::string> ids) {
    _ids = std::move(ids);
    _records.clear();
    for (const std::string& id : _ids) _records.push_back(&sim.homes().Device(id));
  }

  void Push(int count) {
    Prepare(count);
    Send();
  }

  // Changes `count` devices in the simulator's tree and makes the pushes that tell of each change, to be sent
  // later: in the large home, reading a thousand devices out of the simulator's tree would leave the app's
  // own code and data out of the processor's caches just before its frames are measured.
  void Prepare(int count) {
    std::uniform_int_distribution<std::size_t> pick(0, _ids.size() - 1);
    for (int i = 0; i < count; ++i) {
      const std::size_t at = pick(_random);
      _last = _ids[at];
      JsonObject& device = *_records[at];
      JsonObject& props = device["props"].as_object();
      props["status"] = ++_flips % 2 ? "1" : "0";
      props["mark"] = std::to_string(_flips);
      // As the cloud's PushDevices() sends it, without finding the device in the tree again.
      _prepared.push_back(JsonObject{{"devices", JsonArray{device}}, {"originUid", ""}});
    }
  }

  void Send() {
    for (Json& body : _prepared) sim.cloud().Push(sim.account(), "onDeviceStatusData", std::move(body));
    _prepared.clear();
    SortFreed();
  }

  // Whether the app has taken in the latest push, and with it all before.
  bool Heard() const {
    const DevicePtr device = CDataMainData::o().GetDeviceByID(_last);
    return device && json::Text(*device->props, "mark") == std::to_string(_flips);
  }

  sim::Simulator& sim;

 private:
  std::vector<std::string> _ids;
  std::vector<JsonObject*> _records;
  std::mt19937 _random{8};
  int _flips = 0;
  std::string _last;  // the device of the latest push, whose "mark" is `_flips`
  std::vector<Json> _prepared;
};

// Which devices of a large home a burst of pushes picks from: any, those of the room on screen (the first,
// where the large home puts every device whose number its count of rooms divides), or those of the others.
enum class Pushed { Anywhere, OnScreen, OffScreen };

std::vector<std::string> LargeIds(int devices, int rooms, Pushed pushed = Pushed::Anywhere) {
  std::vector<std::string> ids;
  for (int device = 0; device < devices; ++device) {
    const bool onScreen = device % rooms == 0;
    if ((pushed == Pushed::OnScreen && !onScreen) || (pushed == Pushed::OffScreen && onScreen)) continue;
    ids.push_back(fmt::format("large-device-{}", device));
  }
  return ids;
}

// Frames until `kStill` of them in a row draw nothing; gives how many ran, `most` at the most.
int FramesUntilStill(Session& app, int most) {
  constexpr int kStill = 3;
  int frames = 0;
  for (int still = 0; still < kStill && frames < most; ++frames) {
    const std::uint64_t shown = app.meter().shown();
    app.TimedFrame();
    still = app.meter().shown() == shown ? still + 1 : 0;
  }
  return frames;
}

// Frames until the app has taken in the latest push and the window is still again; gives how many ran. One
// function, so that a profiler can be told to count inside it alone.
[[gnu::noinline]] int FramesUntilHeard(Session& app, const Pusher& pusher, int most) {
  int frames = 0;
  while (!pusher.Heard() && frames++ < most) app.TimedFrame();
  return frames + FramesUntilStill(app, most);
}

// The milliseconds of processor time that one push costs the process, beyond what its frames cost anyway,
// in each of `rounds` rounds: from a burst of pushes until all that they set going (the list's redraw in the
// frame after, a switch's slide) has ended and the window is still again, less as many idle frames. Each
// burst starts from a still window, or the last one's work would be taken for what an idle frame costs. One
// function, so that a profiler can be told to count inside it alone.
[[gnu::noinline]] std::vector<double> PushCost(Session& app, Pusher& pusher, int rounds) {
  constexpr int kPushes = 1000, kQuietFrames = 10, kMostFrames = 600;
  std::vector<double> busy;
  for (int round = 0; round < rounds; ++round) {
    FramesUntilStill(app, kMostFrames);
    pusher.Prepare(kPushes);
    double start = CpuSeconds();
    for (int frame = 0; frame < kQuietFrames; ++frame) app.TimedFrame();
    const double perFrame = (CpuSeconds() - start) * 1000 / kQuietFrames;
    pusher.Send();
    start = CpuSeconds();
    const int frames = FramesUntilHeard(app, pusher, kMostFrames);
    busy.push_back(((CpuSeconds() - start) * 1000 - frames * perFrame) / kPushes);
  }
  return busy;
}

// The simulated cloud lies in this process only for the benchmark, and its save of a large house runs through
// all of it: in a frame of a round it would be counted against the app's pushes, and just before one it would
// leave the app's own code and data out of the processor's caches, in the large home alone. While this lives,
// what the pushes change is stored at its end.
class HeldSaves {
 public:
  explicit HeldSaves(sim::Simulator& sim) : _sim(sim) { _sim.cloud().HoldSaves(true); }
  ~HeldSaves() {
    _sim.cloud().Save();
    _sim.cloud().HoldSaves(false);
  }
  HeldSaves(const HeldSaves&) = delete;
  HeldSaves& operator=(const HeldSaves&) = delete;

 private:
  sim::Simulator& _sim;
};

// A home of the benchmark, and the names of its three figures: a push of any device, of one in the room on
// screen and of one off it.
struct Home {
  int devices, rooms;
  std::array<const char*, 3> names;
};

constexpr std::array kPushed{Pushed::Anywhere, Pushed::OnScreen, Pushed::OffScreen};
const Home kLarge{kLargeDevices, kLargeRooms, {kPushCost, kPushCostOnScreen, kPushCostOffScreen}};
const Home kSmall{
    kSmallDevices, kSmallRooms, {kSmallPushCost, kSmallPushCostOnScreen, kSmallPushCostOffScreen}};

// Puts `home` in the simulator in place of the one there and pushes its tree, as after a change of rooms,
// until the list shows its first room again; then has the tree stored, which no push's cost is to meet.
void MoveInto(Session& app, const Home& home) {
  sim::demo::MakeLargeHome(app.sim().homes(), home.devices, home.rooms);
  const HousePtr before = CDataMainData::o().currentHome();
  app.sim().cloud().PushTree(app.sim().account());
  // The simulated cloud's tree of a large home arrives in real time, which a loop whose frames cost little
  // can outrun: the wait is in real seconds, not in frames.
  const auto arrived = [&] { return CDataMainData::o().currentHome() != before; };
  for (const double start = NowSeconds(); !app.WaitFor(arrived, 1);) {
    if (NowSeconds() - start > 20) throw DriverError("the house tree did not arrive");
    Application::Current().WaitForEvents(0.001);
  }
  app.GoHome(0);
  app.sim().cloud().Save();
  CToolDataStore::o().FlushData();
  app.Settle();
}

// Keeps this thread on the core where it runs until it goes: moved to another core in the middle of a round,
// it would find the records out of that core's caches, in whichever home the move fell.
class PinnedThread {
 public:
  PinnedThread() {
    CPU_ZERO(&_was);
    const int core = sched_getcpu();
    if (core < 0 || sched_getaffinity(0, sizeof _was, &_was) != 0) return;
    cpu_set_t here;
    CPU_ZERO(&here);
    CPU_SET(core, &here);
    _pinned = sched_setaffinity(0, sizeof here, &here) == 0;
  }
  ~PinnedThread() {
    if (_pinned) sched_setaffinity(0, sizeof _was, &_was);
  }
  PinnedThread(const PinnedThread&) = delete;
  PinnedThread& operator=(const PinnedThread&) = delete;

 private:
  cpu_set_t _was;
  bool _pinned = false;
};

// The cost of a push in the large home (in place when this begins) and in the small one, measured in turns
// in this one process, so that a busy machine's moods, which swing a figure twice over within minutes,
// fall on both homes alike: blocks of a few rounds of each figure, in the order large, small, small, large,
// large, ..., so that a drift over the whole favours neither; each figure is the median of all its rounds.
// The store's flush of the tree that came before is no push's.
void ReportPushCostsInTurns(Session& app, Pusher& pusher) {
  constexpr int kBlocks = 16, kRoundsPerBlock = 3;
  const PinnedThread pinned;
  const HeldSaves held(app.sim());
  std::map<const char*, std::vector<double>> rounds;
  const Home* shown = &kLarge;
  app.sim().cloud().Save();
  CToolDataStore::o().FlushData();
  for (int block = 0; block < kBlocks; ++block) {
    const Home& home = (block + 1) / 2 % 2 == 0 ? kLarge : kSmall;
    if (&home != shown) MoveInto(app, *(shown = &home));
    for (std::size_t figure = 0; figure < kPushed.size(); ++figure) {
      pusher.Pick(LargeIds(home.devices, home.rooms, kPushed[figure]));
      const std::vector<double> costs = PushCost(app, pusher, kRoundsPerBlock);
      rounds[home.names[figure]].insert(rounds[home.names[figure]].end(), costs.begin(), costs.end());
    }
  }
  for (const auto& [name, costs] : rounds) Report(name, Median(costs));
}

// A home alone, as a profiler looks at it.
void ReportPushCosts(Session& app, Pusher& pusher, const Home& home) {
  constexpr int kRounds = 20;
  const HeldSaves held(app.sim());
  CToolDataStore::o().FlushData();
  for (std::size_t figure = 0; figure < kPushed.size(); ++figure) {
    pusher.Pick(LargeIds(home.devices, home.rooms, kPushed[figure]));
    Report(kLarge.names[figure], Median(PushCost(app, pusher, kRounds)));
  }
}

void MeasureLargeHome() {
  Session app([](sim::Simulator& sim) { sim::demo::MakeLargeHome(sim.homes(), kLargeDevices, kLargeRooms); });
  app.SignIn();
  app.GoHome(0);

  // The house tree, pushed as after a change of rooms, to the list drawn anew.
  std::vector<double> trees;
  for (int push = 0; push < 5; ++push) {
    const HousePtr before = CDataMainData::o().currentHome();
    app.sim().cloud().PushTree(app.sim().account());
    trees.push_back(app.TimeUntilDrawn([&] { return CDataMainData::o().currentHome() != before; }));
    app.Settle();
  }
  const double tree = Median(trees);
  // The store writes the new tree at its next flush, in a frame of its own, which the scrolling below is not
  // to meet.
  const double flushed = NowSeconds();
  CToolDataStore::o().FlushData();
  const double save = (NowSeconds() - flushed) * 1000;
  ReportFigure({"\"onHomeInfo\" of 10,000 devices to the drawn list", fmt::format("{:.1f} ms", tree),
                "≤ 50 ms", tree >= 0 && tree <= 50,
                fmt::format("median of 5, from the push's bytes being sent; saving the tree takes {:.0f} ms "
                            "more, in the store's flush up to 3 s later",
                            save)});

  Pusher pusher(app.sim(), LargeIds(kLargeDevices, kLargeRooms));
  const auto list = Driver::Find("list_device");
  if (!list) {
    ReportFigure({kScrolling, "", "≤ 8 ms", {}, "the home screen shows no device list"});
  } else {
    // Flings up and down the room's list, with 100 pushes before each frame.
    const HeldSaves held(app.sim());
    std::vector<double> frames;
    const ui::Rect view = list->visible;
    for (int fling = 0; fling < 12; ++fling) {
      const double way = fling % 2 ? 1 : -1;
      const ui::Point from{view.x + view.width / 2, view.y + view.height * (way < 0 ? 0.8 : 0.2)};
      inspect::Press(from);
      for (int step = 1; step <= 10; ++step) {
        pusher.Push(kPushesPerFrame);
        inspect::Move({from.x, from.y + way * step * view.height * 0.06});
        frames.push_back(app.TimedFrame());
      }
      inspect::Release({from.x, from.y + way * view.height * 0.6});
      for (int coast = 0; coast < 40; ++coast) {
        pusher.Push(kPushesPerFrame);
        frames.push_back(app.TimedFrame());
      }
    }
    const double p99 = Percentile(frames, 0.99);
    ReportFigure({kScrolling, fmt::format("{:.1f} ms (median {:.1f} ms)", p99, Median(frames)), "≤ 8 ms",
                  p99 <= 8, fmt::format("{} frames of flings through a room's 25 devices", frames.size())});
  }
  app.Settle();
  ReportPushCostsInTurns(app, pusher);
}

// One home's pushes alone, reported under the large home's names, for a profiler to compare the two homes.
void MeasurePushesAlone(const Home& home) {
  Session app([&](sim::Simulator& sim) { sim::demo::MakeLargeHome(sim.homes(), home.devices, home.rooms); });
  app.SignIn();
  app.GoHome(0);
  Pusher pusher(app.sim(), {});
  app.Settle();
  ReportPushCosts(app, pusher, home);
}

// The shop's tab opens the app's one web view on a page of the simulator's loopback server. Headless, the
// engine loads the page and runs it but draws nothing, so the figure ends at the first frame after the page
// has finished loading.
void MeasureWebPage() {
  Session app;
  app.sim().Command({"shop", "open"});
  app.SignIn();
  app.GoHome();
  const WebEngineTrace before = TraceWebEngine();
  const auto tab = Driver::Find("tab_4");
  if (!tab) return ReportFigure({kWebPage, "", kWebPageTarget, {}, "the home screen shows no shop tab"});

  const double start = NowSeconds();
  const ui::Point point = tab->visible.center();
  inspect::Press(point);
  Application::Current().Step();
  inspect::Release(point);
  // The page loads in processes of its own, in real time, and the engine's browser side runs its tasks on the
  // app's main thread between frames. So the app runs its own loop in real time, as on a phone, and the
  // figure ends at the first frame drawn once the page has loaded. A loop that stepped the clock a frame on
  // at every turn drew several frames for each that the app draws, each before the engine's next task.
  struct Watch {
    bool waited = false;
    double ms = -1;
  };
  // The meter's hook outlives this function.
  const auto watch = std::make_shared<Watch>();
  app.meter().OnShown([watch, start] {
    if (watch->ms >= 0 || !Showing(screen::CModuleShopView)) return;
    const bool loading = Driver::Shows("loading");
    watch->waited = watch->waited || loading;
    if (watch->waited && !loading) watch->ms = (NowSeconds() - start) * 1000;
  });
  while (watch->ms < 0 && NowSeconds() - start < 20)
    Application::Current().RunFor(Application::kFrameSeconds);
  const double ms = watch->ms;
  const WebEngineTrace after = TraceWebEngine();
  const std::string atStart = fmt::format("before it, {} and {} web process{}",
                                          before.mapped ? "its libraries mapped" : "no library of it mapped",
                                          before.processes, before.processes == 1 ? "" : "es");
  if (ms < 0)
    return ReportFigure({kWebPage, "", kWebPageTarget, {}, "the shop's page did not load; " + atStart});
  const bool nothingAtStart = !before.mapped && before.processes == 0;
  ReportFigure({kWebPage, fmt::format("{:.0f} ms", ms), kWebPageTarget, ms <= 300 && nothingAtStart,
                fmt::format("the shop's tab to the first frame after its page from the loopback server has "
                            "loaded (headless, the engine draws nothing), in a fresh process running its own "
                            "loop in real time; {}; after it, "
                            "{} and {} web process{}",
                            atStart, after.mapped ? "the engine mapped" : "no library of it mapped",
                            after.processes, after.processes == 1 ? "" : "es")});
}

}  // namespace

int RunPhase(const std::string& phase) {
  CLog::SetPrinting(false);
  Application application(kWindow);
  if (phase == "demo") {
    Session app;
    app.SignIn();
    MeasureIdle(app);
    MeasurePanels(app);
  } else if (phase == "idle") {
    Session app;
    app.SignIn();
    MeasureIdle(app);
  } else if (phase == "panels") {
    Session app;
    app.SignIn();
    MeasurePanels(app, true);
  } else if (phase == "growth") {
    Session app;
    app.SignIn();
    MeasureGrowth(app);
  } else if (phase == "large") {
    MeasureLargeHome();
  } else if (phase == "small") {
    MeasurePushesAlone(kSmall);
  } else if (phase == "large-pushes") {
    MeasurePushesAlone(kLarge);
  } else if (phase == "web") {
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);  // Chromium refuses root its sandbox.
    MeasureWebPage();
  } else {
    return 2;
  }
  return 0;
}

int RunPanels(const std::vector<std::string>& only) {
  CLog::SetPrinting(false);
  Application application(kWindow);
  Session app;
  app.SignIn();
  MeasurePanels(app, true, only);
  return 0;
}

}  // namespace domovane::bench
