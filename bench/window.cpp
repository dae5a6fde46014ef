#include "bench/window.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "base/text.h"
#include "bench/meter.h"
#include "bench/pictures.h"

extern char** environ;

namespace domovane::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
// Each of a child's steps is done well within this; one that is not has hung.
constexpr double kPatience = 40;
// How often the window is read while the page is awaited.
constexpr double kGrabSeconds = 0.008;
// Pictures kept of one opening, of which only those that differ from the one before count: at the pace
// above, several seconds of a page that draws at every frame.
constexpr std::size_t kMostPictures = 600;
constexpr char kTimeFigure[] = "in a window, tap to the first web page's text on the screen";
constexpr char kMemoryFigure[] = "in a window, peak memory with the first web page open";
constexpr char kTarget[] = "≤ 1.2 × bare";

std::optional<std::string> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  for (const std::string& folder : text::Split(path ? path : "/usr/bin:/bin", ":")) {
    const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

// Whether a process of the group `group` is still there.
bool GroupLives(pid_t group) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text)) continue;
    // "pid (name) state ppid pgrp ...", where the name may hold blanks and brackets.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 1));
    std::string state;
    long parent = 0, pgrp = 0;
    if (fields >> state >> parent >> pgrp && pgrp == group) return true;
  }
  return false;
}

// A process of ours, in a process group of its own so that what it starts (the web engine's processes) ends
// with it, speaking through its standard input and output.
class Child {
 public:
  Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<std::string> words = arguments, variables = environment;
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    for (std::string& variable : variables) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const int failed = posix_spawn(&_pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(input[0]);
    close(output[1]);
    _input = input[1];
    _output = output[0];
    if (failed) {
      _pid = 0;
      throw std::runtime_error("cannot start " + arguments.front());
    }
  }

  // Asks it to end, and ends what is left of it and its group after a while.
  ~Child() {
    if (_input >= 0) close(_input);
    Wait(10);
    if (_status < 0 && _pid > 0) {
      kill(-_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    } else if (_pid > 0 && GroupLives(_pid)) {
      // What the child started and left behind, whose group keeps its number while they live.
      kill(-_pid, SIGKILL);
    }
    close(_output);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return _pid; }

  // Its next line, or nothing when none came in `seconds` or it has ended.
  std::optional<std::string> Line(double seconds) {
    const double until = NowSeconds() + seconds;
    while (true) {
      if (const auto end = _pending.find('\n'); end != std::string::npos) {
        std::string line = _pending.substr(0, end);
        _pending.erase(0, end + 1);
        return line;
      }
      const double left = until - NowSeconds();
      if (left <= 0 || _ended) return std::nullopt;
      pollfd output{_output, POLLIN, 0};
      if (poll(&output, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
      char buffer[4096];
      const ssize_t got = read(_output, buffer, sizeof buffer);
      if (got <= 0) {
        _ended = true;
      } else {
        _pending.append(buffer, got);
      }
    }
  }

  // The value of its next report `name`, skipping what comes before it.
  std::optional<std::string> Await(std::string_view name, double seconds = kPatience) {
    const double until = NowSeconds() + seconds;
    while (const auto line = Line(until - NowSeconds())) {
      if (line->starts_with(std::string(name) + " ")) return line->substr(name.size() + 1);
    }
    return std::nullopt;
  }

  void Say(std::string_view word) {
    const std::string line = std::string(word) + "\n";
    if (write(_input, line.data(), line.size()) < 0) _ended = true;
  }

  // Its exit status once it has ended within `seconds`, a signal told as 128 and its number.
  std::optional<int> Wait(double seconds) {
    const double until = NowSeconds() + seconds;
    while (_status < 0 && _pid > 0) {
      int status = 0;
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (NowSeconds() >= until) return std::nullopt;
      usleep(10'000);
    }
    return _status < 0 ? std::nullopt : std::optional(_status);
  }

 private:
  pid_t _pid = 0;
  int _input = -1, _output = -1;
  int _status = -1;
  bool _ended = false;
  std::string _pending;
};

// Xvfb on a display number that it picks, told through a pipe, gone with this.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& program) {
    int told[2];
    if (pipe(told) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, told[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{program,     "-displayfd", std::to_string(told[1]),
                                   "-screen",   "0",          "800x1400x24",
                                   "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(told[1]);
    if (failed) {
      close(told[0]);
      _pid = 0;
      throw std::runtime_error("cannot start Xvfb");
    }
    std::string number;
    const double until = NowSeconds() + 10;
    while (NowSeconds() < until && number.find('\n') == std::string::npos) {
      pollfd readable{told[0], POLLIN, 0};
      if (poll(&readable, 1, 100) <= 0) continue;
      char buffer[32];
      const ssize_t got = read(told[0], buffer, sizeof buffer);
      if (got <= 0) break;
      number.append(buffer, got);
    }
    close(told[0]);
    if (number.find('\n') == std::string::npos) throw std::runtime_error("Xvfb told no display");
    _name = ":" + number.substr(0, number.find('\n'));
  }

  ~VirtualDisplay() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    for (int tries = 0; tries < 200; ++tries) {
      if (waitpid(_pid, nullptr, WNOHANG) == _pid) return;
      usleep(10'000);
    }
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return _name; }

 private:
  pid_t _pid = 0;
  std::string _name;
};

// Reads a window's pixels as the X server holds them, which is what the screen shows: Xvfb has no compositor,
// and the software GL draws each frame into the window.
class Grabber {
 public:
  explicit Grabber(const std::string& display) : _connection(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(_connection)) throw std::runtime_error("cannot reach " + display);
  }
  ~Grabber() { xcb_disconnect(_connection); }
  Grabber(const Grabber&) = delete;
  Grabber& operator=(const Grabber&) = delete;

  std::optional<Picture> Grab(std::uint32_t window) {
    const auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(_connection, xcb_get_geometry(_connection, window), nullptr), &std::free);
    if (!geometry) return std::nullopt;
    const auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(_connection,
                            xcb_get_image(_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr),
        &std::free);
    if (!image) return std::nullopt;
    Picture picture{NowSeconds(), geometry->width, (geometry->height + 1) / 2, 2, {}};
    const int length = xcb_get_image_data_length(image.get());
    // 32 bits a pixel at depth 24, blue first.
    if (length < geometry->width * geometry->height * 4) return std::nullopt;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    picture.brightness.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
      const std::uint8_t* row = data + static_cast<std::size_t>(2 * y) * geometry->width * 4;
      for (int x = 0; x < picture.width; ++x) {
        const std::uint8_t* pixel = row + 4 * x;
        picture.brightness[static_cast<std::size_t>(y) * picture.width + x] =
            static_cast<std::uint8_t>((29 * pixel[0] + 150 * pixel[1] + 77 * pixel[2]) >> 8);
      }
    }
    return picture;
  }

 private:
  xcb_connection_t* _connection;
};

std::optional<Rect> ReadRect(const std::string& text) {
  const std::vector<std::string> parts = text::Split(text, ",");
  if (parts.size() != 4) return std::nullopt;
  std::array<int, 4> values{};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto value = text::ToLong(parts[i]);
    if (!value) return std::nullopt;
    values[i] = static_cast<int>(*value);
  }
  return Rect{values[0], values[1], values[2], values[3]};
}

// The memory of a process and of all those beneath it, in MiB: the sum of their own high-water marks, and
// of their proportional shares of what they hold now, where pages that several of them share count once.
struct TreeMemory {
  double peak = 0, proportional = 0;
  int processes = 0;
};

double StatusKiB(const fs::path& file, std::string_view field) {
  std::ifstream status(file);
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return text::ToNumber(text::Trim(line.substr(field.size() + 1, line.find(" kB") - field.size() - 1)))
          .value_or(0);
  }
  return 0;
}

TreeMemory MemoryOfTree(pid_t root) {
  std::map<pid_t, pid_t> parents;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const auto pid = text::ToLong(entry.path().filename().string());
    if (!pid) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text)) continue;
    // "pid (name) state ppid ...", where the name may hold blanks and brackets.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 4 > text.size()) continue;
    parents[static_cast<pid_t>(*pid)] =
        static_cast<pid_t>(std::strtol(text.c_str() + close + 4, nullptr, 10));
  }
  TreeMemory memory;
  for (const auto& [pid, parent] : parents) {
    bool beneath = pid == root;
    for (pid_t up = parent; !beneath && up > 1 && parents.contains(up); up = parents.at(up))
      beneath = up == root;
    if (!beneath) continue;
    const fs::path folder = fs::path("/proc") / std::to_string(pid);
    memory.peak += StatusKiB(folder / "status", "VmHWM") / 1024;
    memory.proportional += StatusKiB(folder / "smaps_rollup", "Pss") / 1024;
    ++memory.processes;
  }
  return memory;
}

// One opening of a page, as the window showed it.
struct Opening {
  double ms = -1;
  std::string trouble;
};

// From the child's tap to its page at rest: the window's pictures meanwhile, and the first with the page's
// text in them.
Opening WatchOpening(Child& child, Grabber& grabber, std::uint32_t window) {
  const auto tapped = child.Await(kTapped);
  if (!tapped) return {.trouble = "no tap"};
  const double start = text::ToNumber(*tapped).value_or(0);
  std::vector<Picture> pictures;
  std::optional<Rect> page;
  bool rest = false;
  for (const double until = NowSeconds() + kPatience; !rest && NowSeconds() < until;) {
    const double grabbed = NowSeconds();
    if (pictures.size() < kMostPictures) {
      if (auto picture = grabber.Grab(window)) {
        if (pictures.empty() || picture->brightness != pictures.back().brightness)
          pictures.push_back(std::move(*picture));
      }
    }
    // What the child says between two readings.
    for (double left = kGrabSeconds - (NowSeconds() - grabbed); !rest;
         left = kGrabSeconds - (NowSeconds() - grabbed)) {
      const auto line = child.Line(std::max(left, 0.0));
      if (!line) break;
      if (line->starts_with(std::string(kPageRect) + " "))
        page = ReadRect(line->substr(std::string_view(kPageRect).size() + 1));
      rest = *line == std::string(kAtRest) + " 1";
    }
  }
  if (!rest || !page) return {.trouble = "the page did not load"};
  // The page at rest, which ends the pictures.
  auto last = grabber.Grab(window);
  if (!last) return {.trouble = "the window could not be read"};
  pictures.push_back(std::move(*last));
  const auto first = FirstWithText(pictures, *page);
  if (!first) return {.trouble = "the page shows no text"};
  if (*first + 1 == pictures.size() && pictures.size() > kMostPictures)
    return {.trouble = "more pictures than are kept"};
  return {.ms = (pictures[*first].at - start) * 1000};
}

struct WindowRun {
  std::vector<Opening> openings;
  TreeMemory memory;
  bool engineBefore = false;
  std::string trouble;
};

// One child's page, opened `openings` times, the memory read with the first page open.
WindowRun RunWindowChild(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const std::string& display,
                         int openings) {
  WindowRun run;
  Child child(arguments, environment);
  const auto window = child.Await(kWindowId);
  const auto engine = child.Await(kEngineBefore, 5);
  if (!window || !engine) {
    run.trouble = fmt::format("{} did not show its window", arguments[2]);
    return run;
  }
  run.engineBefore = text::ToNumber(*engine).value_or(1) != 0;
  Grabber grabber(display);
  const auto id = static_cast<std::uint32_t>(text::ToNumber(*window).value_or(0));
  for (int opening = 0; opening < openings; ++opening) {
    run.openings.push_back(WatchOpening(child, grabber, id));
    if (run.openings.back().ms < 0) {
      run.trouble = run.openings.back().trouble;
      break;
    }
    if (opening == 0) run.memory = MemoryOfTree(child.pid());
    child.Say(opening + 1 < openings ? kAgain : kQuit);
  }
  if (run.trouble.empty()) {
    const auto status = child.Wait(kPatience);
    if (!status || *status != 0)
      run.trouble = status ? fmt::format("ended with status {}", *status) : "did not end";
  }
  return run;
}

// The benchmark's environment for a window's child: a real window on the virtual display, drawn with the
// software GL, and the engine's sandbox off for root, which it refuses, in both alike.
std::vector<std::string> WindowEnvironment(const std::string& display, const std::string& folder) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text(*variable);
    if (text.starts_with("QT_QPA_PLATFORM=") || text.starts_with("QT_QUICK_BACKEND=") ||
        text.starts_with("DISPLAY=") || text.starts_with("XDG_DATA_HOME=") ||
        text.starts_with("XDG_CACHE_HOME="))
      continue;
    environment.emplace_back(text);
  }
  environment.push_back("DISPLAY=" + display);
  environment.push_back("QT_QPA_PLATFORM=xcb");
  environment.push_back("LIBGL_ALWAYS_SOFTWARE=1");
  // The engine's profile and caches, and the compiled QML, in the benchmark's own folder.
  environment.push_back("XDG_DATA_HOME=" + folder + "/share");
  environment.push_back("XDG_CACHE_HOME=" + folder + "/cache");
  if (geteuid() == 0) environment.push_back("QTWEBENGINE_DISABLE_SANDBOX=1");
  return environment;
}

std::string Spread(const std::vector<double>& values, std::string_view unit) {
  const auto [low, high] = std::ranges::minmax(values);
  return fmt::format("{:.0f}–{:.0f} {}", low, high, unit);
}

void Unmeasured(Table& table, const std::string& why) {
  table.Add({kTimeFigure, "", kTarget, {}, why});
  table.Add({kMemoryFigure, "", kTarget, {}, why});
}

}  // namespace

void MeasureWindow(Table& table) {
  const auto xvfb = FindProgram("Xvfb");
  if (!xvfb) return Unmeasured(table, "no Xvfb to run the window on (apt-get install xvfb)");
  const std::string folder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
  const std::string kept = folder + "/window";
  fs::create_directories(kept);
  try {
    const VirtualDisplay display(*xvfb);
    const std::vector<std::string> environment = WindowEnvironment(display.name(), kept);
    // This program, even where a build has replaced its file since it started.
    const std::string self = "/proc/self/exe";
    // The server of the bare window's page: the simulator alone, in a process of its own.
    Child server({self, "--child", "page-server", kept + "/server"}, environment);
    const auto url = server.Await(kPageUrl);
    if (!url) return Unmeasured(table, "the page's server did not start");

    // A first run of each makes the data, the engine's profile and the compiled QML, as an installation's
    // first run does.
    const auto App = [&](const std::string& data, int openings) {
      fs::copy(kept + "/data", data, fs::copy_options::recursive);
      WindowRun run =
          RunWindowChild({self, "--child", "window-app", data, "1"}, environment, display.name(), openings);
      fs::remove_all(data);
      return run;
    };
    const auto Bare = [&] {
      return RunWindowChild({self, "--child", "window-bare", *url}, environment, display.name(), 1);
    };
    if (Child({self, "--child", "window-app", kept + "/data", "0"}, environment).Wait(kPatience) != 0)
      return Unmeasured(table, "the app did not start");
    const WindowRun warmApp = App(kept + "/first", 1), warmBare = Bare();
    if (!warmApp.trouble.empty() || !warmBare.trouble.empty())
      return Unmeasured(table, fmt::format("a first run failed: app {}, bare {}",
                                           warmApp.trouble.empty() ? "ok" : warmApp.trouble,
                                           warmBare.trouble.empty() ? "ok" : warmBare.trouble));

    std::vector<double> appFirst, appAgain, bareFirst, appPeak, barePeak, appShare, bareShare;
    bool engineBefore = false;
    int appProcesses = 0, bareProcesses = 0;
    for (int run = 0; run < kRuns; ++run) {
      const std::string data = fmt::format("{}/run{}", kept, run);
      // In turns, the other first every other run.
      WindowRun app, bare;
      if (run % 2 == 0) {
        app = App(data, 2);
        bare = Bare();
      } else {
        bare = Bare();
        app = App(data, 2);
      }
      if (!app.trouble.empty() || !bare.trouble.empty())
        return Unmeasured(
            table, fmt::format("a run failed: app {}, bare {}", app.trouble.empty() ? "ok" : app.trouble,
                               bare.trouble.empty() ? "ok" : bare.trouble));
      appFirst.push_back(app.openings.at(0).ms);
      appAgain.push_back(app.openings.at(1).ms);
      bareFirst.push_back(bare.openings.at(0).ms);
      appPeak.push_back(app.memory.peak);
      barePeak.push_back(bare.memory.peak);
      appShare.push_back(app.memory.proportional);
      bareShare.push_back(bare.memory.proportional);
      appProcesses = app.memory.processes;
      bareProcesses = bare.memory.processes;
      engineBefore = engineBefore || app.engineBefore;
    }
    const double first = Median(appFirst), bare = Median(bareFirst);
    table.Add(
        {kTimeFigure, fmt::format("{:.0f} ms = {:.2f} × bare ({:.0f} ms)", first, first / bare, bare),
         kTarget, first <= 1.2 * bare && !engineBefore,
         fmt::format("medians of {} runs on Xvfb with the software GL: app {}, again {}, bare {}; from the "
                     "finger's lifting off the shop's tab, and from the bare window's making its web view "
                     "and giving it the address, to the first picture of the window that shows the text of "
                     "the page as it stands at rest; {} of the engine before the tap",
                     kRuns, Spread(appFirst, "ms"), Spread(appAgain, "ms"), Spread(bareFirst, "ms"),
                     engineBefore ? "something" : "nothing")});
    const double peak = Median(appPeak), barePeakMiB = Median(barePeak);
    table.Add(
        {kMemoryFigure,
         fmt::format("{:.0f} MiB = {:.2f} × bare ({:.0f} MiB)", peak, peak / barePeakMiB, barePeakMiB),
         kTarget, peak <= 1.2 * barePeakMiB,
         fmt::format("the high-water marks of the process and of the engine's processes beneath it ({} "
                     "for the app, {} for the bare window), added up, with the page open; proportional "
                     "shares now: app {:.0f} MiB, bare {:.0f} MiB; the app's process holds the simulator",
                     appProcesses, bareProcesses, Median(appShare), Median(bareShare))});
    server.Say(kQuit);
  } catch (const std::exception& error) {
    Unmeasured(table, error.what());
  }
  fs::remove_all(kept);
}

}  // namespace domovane::bench
