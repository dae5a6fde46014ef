/*
 * Measures the app in a fresh process and brings the results back to the parent. RunChild() starts
 * this same executable with "--child", points its standard output at a pipe, reads that to the end
 * and sorts the lines into a ChildRun. RunApp() is the work of one such child: it starts the app
 * on the simulator, steps frames until the login screen shows and, if asked, signs in before
 * reading memory. The resident sizes come from /proc/self, so they describe whichever process
 * calls them.
 */
#include "bench/children.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/engine.h"
#include "app/options.h"
#include "base/text.h"
#include "bench/meter.h"
#include "bench/session.h"
#include "framework/core/screens.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/engine/application.h"
#include "tools/drive/driver.h"
#include "tools/drive/headless_app.h"

extern char** environ;

namespace domovane::bench {
namespace {

constexpr double kPatience = 30;

// The resident part of the mappings that `counts` picks by their first line, from smaps, in MiB.
template <typename Pick>
double ResidentMiB(Pick counts) {
  std::ifstream smaps("/proc/self/smaps");
  bool counted = false;
  double kib = 0;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's first line begins with its range; the lines of its figures begin with a name and a colon.
    if (const auto colon = line.find(':'); colon == std::string::npos || line.find(' ') < colon) {
      // The device number, such as 08:01, gives this line a colon too, but after its first space;
      // in "Rss:  1536 kB" the colon comes first. The answer holds until the next mapping's first
      // line.
      counted = counts(line);
    } else if (counted && line.starts_with("Rss:")) {
      // std::stod skips the leading blanks and stops at " kB": "Rss:  1536 kB" adds 1536, which is
      // 1.5 MiB in the result.
      kib += std::stod(line.substr(colon + 1));
    }
  }
  return kib / 1024;
}

// The resident part of this program's own code. The kernel maps 64 KiB around each page of code that is
// first touched, so this grows with how widely the code that has run lies apart.
double CodeResidentMiB() {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  return ResidentMiB([&](const std::string& line) {
    return line.find(" r-xp ") != std::string::npos && line.ends_with(self);
  });
}

}  // namespace

double FontsResidentMiB() {
  return ResidentMiB([](const std::string& line) {
    return std::ranges::any_of(std::array{".ttc", ".ttf", ".otf"},
                               [&](const char* kind) { return line.ends_with(kind); });
  });
}

void Report(const std::string& name, double value) {
  fmt::print("{} {:.6f}\n", name, value);
  // A pipe is fully buffered, so without the flush a child ended by a signal would lose what it
  // had reported.
  std::fflush(stdout);
}

int RunApp(const std::string& dataDir, bool signIn, Features features) {
  Application application(kWindow);
  const double before = NowSeconds();
  HeadlessApp app(dataDir);
  Report(kSimulatorStart, (NowSeconds() - before) * 1000);
  Options{.dataDir = dataDir, .settings = {{"CHANNEL_NAME", "official"}}}.Apply();
  CEngine::sharedEngine().SetFeatures(features);
  app.Start();

  FrameMeter meter;
  bool login = false;
  meter.OnShown([&] {
    if (!login && Showing(screen::CModuleLogin)) {
      login = true;
      Report(kFirstFrame, NowSeconds());
      Report(kCodeAtFirstFrame, CodeResidentMiB());
    }
  });
  // Bounded in real seconds, so a start that never reaches the login ends with status 1 instead of
  // hanging the parent's read.
  const double until = NowSeconds() + kPatience;
  while (!login && NowSeconds() < until) application.RunFor(Application::kFrameSeconds);
  if (!login) return 1;

  if (signIn) {
    Driver driver(Driver::Pace::RealTime);
    driver.Type("mobileText", sim::demo::kMobile);
    driver.Type("passwordText", sim::demo::kPassword);
    driver.Tap("loginButton");
    if (!driver.WaitFor([] { return Showing(screen::CModuleMainIndex); }, kPatience)) return 1;
    driver.Wait(2);
    Report(kPeakMemory, PeakResidentMiB());
    Report(kCodeAtPeak, CodeResidentMiB());
    Report(kFontsAtPeak, FontsResidentMiB());
  }
  app.Stop();
  return 0;
}

void ReportFigure(const Figure& figure) {
  fmt::print("{}\n", figure.Line());
  std::fflush(stdout);
}

ChildRun RunChild(const std::vector<std::string>& arguments) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);

  std::vector<std::string> words{"/proc/self/exe", "--child"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // These pointers lead into `words`, which must not grow or change until the spawn is done.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  ChildRun run;
  pid_t child = 0;
  run.startedAt = NowSeconds();
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds this end open, the read below never meets the end of the output.
  close(pipe[1]);
  if (failed) {
    close(pipe[0]);
    throw std::runtime_error("cannot start a child");
  }
  std::string output;
  char buffer[4096];
  // Emptied before waitpid(): a child that fills the pipe blocks until someone reads, and would
  // never exit.
  for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // An exit with 1 gives 1; an end by signal 9 gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;

  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (auto figure = Figure::FromLine(line)) {
      run.figures.push_back(std::move(*figure));
    } else if (const auto space = line.find(' '); space != std::string::npos) {
      // "peak-memory 212.500000" is split at its first space, so a report's name must hold none.
      // Lines without a number there are dropped, and a repeated name keeps its last value.
      if (const auto value = text::ToNumber(line.substr(space + 1)))
        run.reports[line.substr(0, space)] = *value;
    }
  }
  return run;
}

}  // namespace domovane::bench
