// Measures the app's speed and memory against their targets, with a bare Qt Quick window as the yardstick
// for start-up and memory. A benchmark, not a test: it prints each figure beside its target.
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

#include "bench/children.h"
#include "bench/figures.h"
#include "bench/meter.h"
#include "bench/window.h"

namespace domovane::bench {
namespace {

constexpr int kStarts = 9;
// Two medians of nine starts of one program fall up to a tenth apart here while the machine is shared: the
// full start holds against the half one while it is no slower than that.
constexpr double kStartNoise = 0.1;
constexpr char kStartFigure[] = "process start to the login screen's first frame";
constexpr char kHalfFigure[] = "the same start with every feature, against half of them";
constexpr char kMemoryFigure[] = "peak memory on the demo home's screen";

std::string TempFolder() {
  const char* root = std::getenv("TMPDIR");
  std::string folder = std::string(root && *root ? root : "/tmp") + "/domovane-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  return folder;
}

// An environment variable set for as long as this lives, and then put back as it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : _name(name) {
    if (const char* was = std::getenv(name)) _was = was;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (_was) {
      setenv(_name, _was->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _was;
};

// Start-up and peak memory, each the median of several runs, of the app, of the app with half its features
// and of the bare window, taken in turns so that the machine's moods fall on all three alike.
void MeasureChildren(Table& table) {
  namespace fs = std::filesystem;
  const std::string kept = TempFolder();
  // Compiled QML goes to a cache of the children's own: in the user's cache, other builds of the app (another
  // checkout, another branch) replace the kit's entries with their own, and a start would compile it again.
  const ScopedVariable cache("XDG_CACHE_HOME", kept + "/cache");
  // The first start makes the simulator's accounts and the app's files, as an installation's first run does,
  // and compiles the QML.
  RunChild({"app", kept + "/data", "0"});

  std::vector<double> appStarts, halfStarts, bareStarts, appMemory, bareMemory, simulatorStarts, startCode,
      peakCode, appFonts, bareFonts;
  for (int run = 0; run < kStarts; ++run) {
    const std::string data = fmt::format("{}/run{}", kept, run),
                      halfData = fmt::format("{}/half{}", kept, run);
    fs::copy(kept + "/data", data, fs::copy_options::recursive);
    fs::copy(kept + "/data", halfData, fs::copy_options::recursive);
    // In another order at each run, so that what one child leaves to the next (caches warmed, the copies'
    // pages still being written) falls on all three alike.
    ChildRun app, half, bare;
    const std::array<std::function<void()>, 3> children{[&] {
                                                          app = RunChild({"app", data, "1"});
                                                        },
                                                        [&] {
                                                          half = RunChild({"half", halfData});
                                                        },
                                                        [&] { bare = RunChild({"bare"}); }};
    for (int child = 0; child < 3; ++child) children[(run + child) % 3]();
    if (app.status != 0 || half.status != 0 || bare.status != 0 || !app.reports.contains(kFirstFrame) ||
        !app.reports.contains(kPeakMemory) || !half.reports.contains(kFirstFrame) ||
        !bare.reports.contains(kFirstFrame)) {
      const std::string failure =
          fmt::format("a child failed (app {}, half {}, bare {})", app.status, half.status, bare.status);
      table.Add({kStartFigure, "", "≤ 1.5 × bare", {}, failure});
      table.Add({kHalfFigure, "", "≤ 1 ×", {}, failure});
      table.Add({kMemoryFigure, "", "≤ 1.5 × bare", {}, failure});
      fs::remove_all(kept);
      return;
    }
    appStarts.push_back((app.reports.at(kFirstFrame) - app.startedAt) * 1000);
    halfStarts.push_back((half.reports.at(kFirstFrame) - half.startedAt) * 1000);
    bareStarts.push_back((bare.reports.at(kFirstFrame) - bare.startedAt) * 1000);
    appMemory.push_back(app.reports.at(kPeakMemory));
    if (app.reports.contains(kCodeAtFirstFrame)) startCode.push_back(app.reports.at(kCodeAtFirstFrame));
    if (app.reports.contains(kCodeAtPeak)) peakCode.push_back(app.reports.at(kCodeAtPeak));
    if (app.reports.contains(kSimulatorStart)) simulatorStarts.push_back(app.reports.at(kSimulatorStart));
    bareMemory.push_back(bare.reports.at(kPeakMemory));
    if (app.reports.contains(kFontsAtPeak)) appFonts.push_back(app.reports.at(kFontsAtPeak));
    if (bare.reports.contains(kFontsAtPeak)) bareFonts.push_back(bare.reports.at(kFontsAtPeak));
  }
  fs::remove_all(kept);

  const double appStart = Median(appStarts), halfStart = Median(halfStarts), bareStart = Median(bareStarts);
  table.Add({kStartFigure,
             fmt::format("{:.0f} ms = {:.2f} × bare ({:.0f} ms)", appStart, appStart / bareStart, bareStart),
             "≤ 1.5 × bare", appStart <= 1.5 * bareStart,
             fmt::format("median of {}; includes the simulator, which the app starts in its own process and "
                         "which took {:.0f} ms of it",
                         kStarts, Median(simulatorStarts))});
  table.Add({kHalfFigure,
             fmt::format("{:.0f} ms against {:.0f} ms = {:.2f} ×", appStart, halfStart, appStart / halfStart),
             fmt::format("≤ 1 ×, within {:.0f} % of noise", kStartNoise * 100),
             appStart <= (1 + kStartNoise) * halfStart,
             fmt::format("half: every other feature's Install() left out, but for those of the start and the "
                         "login; medians of {}",
                         kStarts)});
  const double memory = Median(appMemory), bare = Median(bareMemory);
  table.Add(
      {kMemoryFigure, fmt::format("{:.0f} MiB = {:.2f} × bare ({:.0f} MiB)", memory, memory / bare, bare),
       "≤ 1.5 × bare", memory <= 1.5 * bare,
       fmt::format("resident high-water mark, with the simulator in the process; of the program's own code "
                   "{:.1f} MiB is resident at the login's first frame, {:.1f} MiB here; of the font files "
                   "{:.1f} MiB (bare {:.1f} MiB)",
                   Median(startCode), Median(peakCode), Median(appFonts), Median(bareFonts))});
}

// A phase's child, run again while figures are missing, since drawing in software sometimes crashes.
ChildRun MeasurePhase(Table& table, const std::string& phase, const std::vector<Figure>& expected) {
  constexpr int kTries = 3;
  ChildRun run;
  std::vector<int> failures;
  Table taken;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    run = RunChild({"phase", phase});
    for (const Figure& figure : run.figures) {
      if (!taken.Has(figure.name)) taken.Add(figure);
    }
    if (run.status != 0) failures.push_back(run.status);
    if (std::ranges::all_of(expected, [&](const Figure& figure) { return taken.Has(figure.name); })) break;
  }
  std::string trouble;
  for (const int status : failures) {
    trouble += status > 128 ? fmt::format("; a run died of signal {}", status - 128)
                            : fmt::format("; a run ended with status {}", status);
  }
  for (const Figure& figure : expected) {
    Figure shown = taken.Find(figure.name).value_or(figure);
    if (!taken.Has(figure.name)) shown.note = "not taken in " + std::to_string(kTries) + " runs";
    shown.note += trouble;
    table.Add(std::move(shown));
  }
  return run;
}

// The children's folders go under one, which the caller removes at the end even where a child died.
std::string PrepareChildren() {
  const std::string folder = TempFolder();
  setenv("TMPDIR", folder.c_str(), 1);
  // Qt wants a private runtime folder, and says so at every start where there is none.
  const std::string runtime = folder + "/runtime";
  if (!std::getenv("XDG_RUNTIME_DIR") && mkdir(runtime.c_str(), 0700) == 0)
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  return folder;
}

// Start-up and peak memory alone, to see them move while working on them.
int RunStart() {
  const std::string folder = PrepareChildren();
  Table table;
  MeasureChildren(table);
  table.Print();
  std::filesystem::remove_all(folder);
  return 0;
}

// The web page in a real window alone.
int RunWindow() {
  const std::string folder = PrepareChildren();
  Table table;
  MeasureWindow(table);
  table.Print();
  std::filesystem::remove_all(folder);
  return 0;
}

int RunAll() {
  const std::string folder = PrepareChildren();
  Table table;
  MeasureChildren(table);
  MeasurePhase(
      table, "demo",
      {{"idle on the home screen", "", "≤ 0.5 %, nothing drawn"},
       {"tap on a device row to its panel's first frame, slowest of all panels", "", "≤ 8 ms, then ≤ 4 ms"}});
  MeasurePhase(table, "growth",
               {{"memory growth over 500 openings of every panel and screen and 20 logouts", "", "≤ 2 MiB"}});
  const char* const kHomeInfo = "\"onHomeInfo\" of 10,000 devices to the drawn list";
  const char* const kScrolling =
      "10,000 devices in 400 rooms, 100 pushes a frame, list scrolling: 99th-percentile frame";
  const ChildRun large =
      MeasurePhase(table, "large", {{kHomeInfo, "", "≤ 50 ms"}, {kScrolling, "", "≤ 8 ms"}});
  MeasurePhase(table, "web",
               {{"first open of the in-app web page", "", "≤ 300 ms, and nothing of it paid at start"}});
  MeasureWindow(table);
  const char* const kPushes = "cost of one device push, 10,000 devices against 50";
  // The large home's child measures the small home too, in turns with its own.
  const auto& pushes = large.reports;
  if (pushes.contains(kPushCost) && pushes.contains(kSmallPushCost)) {
    const double many = pushes.at(kPushCost), few = pushes.at(kSmallPushCost);
    // A device of the large home is seldom on screen, and one of the small home mostly: the same two
    // comparisons for devices on screen and off it say whether a push costs more for the house alone.
    std::string alike;
    bool held = many <= 1.2 * few;
    for (const auto& [name, small, where] :
         {std::tuple{kPushCostOnScreen, kSmallPushCostOnScreen, "on screen"},
          {kPushCostOffScreen, kSmallPushCostOffScreen, "off it"}}) {
      if (!pushes.contains(name) || !pushes.contains(small)) continue;
      const double inLarge = pushes.at(name), inSmall = pushes.at(small);
      alike += fmt::format("; a device {}: {:.3f} ms against {:.3f} ms = {:.2f} ×", where, inLarge, inSmall,
                           inLarge / inSmall);
      held = held && inLarge <= 1.2 * inSmall;
    }
    table.Add(
        {kPushes, fmt::format("{:.3f} ms against {:.3f} ms = {:.2f} ×", many, few, many / few), "≤ 1.2 ×",
         held,
         "processor time of the frames from 1,000 pushes of any device until the window is still, less "
         "that of as many idle frames; median of 24 rounds, both homes in one process pinned to a core, "
         "in turns of 3 rounds" +
             alike});
  } else {
    table.Add({kPushes, "", "≤ 1.2 ×", {}, fmt::format("a run ended early (status {})", large.status)});
  }
  table.Print();
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace domovane::bench

int main(int argc, char** argv) {
  using namespace domovane::bench;
  // A window that draws as it would on a screen, but into memory: a headless app draws only screenshots. The
  // children of the window's figures have a real window, on the display that the benchmark gives them.
  const bool window =
      argc >= 3 && std::strcmp(argv[1], "--child") == 0 && std::strncmp(argv[2], "window-", 7) == 0;
  if (!window) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
  }
  // The web page's engine refuses its sandbox to root, as the journeys' does.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  try {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
      if (std::strcmp(argv[2], "bare") == 0) return RunBare();
      if (std::strcmp(argv[2], "app") == 0 && argc == 5)
        return RunApp(argv[3], std::strcmp(argv[4], "1") == 0);
      if (std::strcmp(argv[2], "half") == 0 && argc == 4)
        return RunApp(argv[3], false, domovane::Features::Half);
      if (std::strcmp(argv[2], "phase") == 0 && argc == 4) return RunPhase(argv[3]);
      if (std::strcmp(argv[2], "window-app") == 0 && argc == 5)
        return RunWindowApp(argv[3], std::strcmp(argv[4], "1") == 0);
      if (std::strcmp(argv[2], "window-bare") == 0 && argc == 4) return RunWindowBare(argv[3]);
      if (std::strcmp(argv[2], "page-server") == 0 && argc == 4) return RunPageServer(argv[3]);
      return 2;
    }
    // Every panel's times, slowest first, to see which to work on.
    if (argc >= 2 && std::strcmp(argv[1], "--panels") == 0) return RunPanels({argv + 2, argv + argc});
    if (argc == 2 && std::strcmp(argv[1], "--start") == 0) return RunStart();
    if (argc == 2 && std::strcmp(argv[1], "--window") == 0) return RunWindow();
    if (argc > 1) {
      fmt::print(
          "Usage: domovane-bench [--panels [SCREEN...] | --start | --window]\nRuns the app headless against "
          "the "
          "simulator and prints each figure beside its target; with --panels, only the tap to each panel, or "
          "to "
          "the screens named, every panel's times; with --start, only the start-up and peak memory; with "
          "--window, only the first web page in a real window, on Xvfb.\n");
      return std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    return RunAll();
  } catch (const std::exception& error) {
    fmt::print(stderr, "domovane-bench: {}\n", error.what());
    return 1;
  }
}
