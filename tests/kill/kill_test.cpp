// Killing the app in the middle of a write to its store, or while it updates its resources. The next start
// must find the old state or the new one, never a broken one. The app runs as a process of its own, the
// driver, against the simulator of this one. One of the seeded robustness runs (see tests/robust/robust.h); a
// program of its own, since it runs this process's loop in real time.
//
// The driver's command "stall" stops the app in its Nth write to the store, once half of the bytes are in the
// draft, and the kill lands there. A store that never writes fails the run for want of that write; one that
// writes in place, with no draft, fails it with the file that the kill left broken; a start that leaves the
// draft behind fails it too.
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <map>

#include "base/text.h"
#include "framework/store/data_store.h"
#include "platform/engine/application.h"
#include "platform/io/files.h"
#include "sim/cloud/updates.h"
#include "tests/kill/flows.h"
#include "tests/robust/robust.h"

extern char** environ;

namespace domovane {
namespace {

namespace fs = std::filesystem;

constexpr char kLoginBundle[] = "update/ui/replaceui.ab";
constexpr char kPackedWords[] = "忘记密码";
constexpr char kNewWords[] = "找回密码";
// The writes of a completed update to its folder: the lists of the files that it holds and of the last
// list that it took.
constexpr int kUpdateWrites = 2;
constexpr double kLongest = 60;
// What the driver says once it has stopped in the middle of a write (its command "stall").
constexpr char kStopped[] = "stopped in writing";
// Apps that run at once against the one simulator, each on a data folder of its own.
constexpr int kLanes = 4;

class Kill : public robust::QuietJourney {
 protected:
  // A journey before this one in the process quit the shared application, whose loop serves the simulator.
  Kill() : random(robust::Seed()) { Application::Current().SetHooks({}); }

  std::string Path(int lane, const std::string& name) const {
    return fmt::format("{}/lane{}/{}", dataDir(), lane, name);
  }
  std::string AppData(int lane) const { return Path(lane, "app"); }

  // Starts the driver on a lane's data folder, with these commands on its standard input. Against this
  // process's simulator, unless `folder` names a data folder whose simulator it starts itself.
  pid_t Spawn(int lane, const std::string& commands, const std::string& folder = {}) {
    JsonObject settings = folder.empty() ? sim().settings() : JsonObject{};
    settings["CHANNEL_NAME"] = "official";  // As in the journeys: no privacy notice over the login.
    io::WriteFile(Path(lane, "config.json"), json::Write(settings));
    io::WriteFile(Path(lane, "in"), commands);
    return Launch(lane, fmt::format("'{}/../bin/domovane-drive' --config '{}' --data-dir '{}' <'{}'",
                                    io::PackedAssetsFolder(), Path(lane, "config.json"),
                                    folder.empty() ? AppData(lane) : folder, Path(lane, "in")));
  }

  // Runs a command in the shell, its output going to the lane's files "out" and "err".
  pid_t Launch(int lane, const std::string& command) {
    const std::string line =
        fmt::format("exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM {} >'{}' 2>'{}'", command,
                    Path(lane, "out"), Path(lane, "err"));
    const char* argv[] = {"/bin/sh", "-c", line.c_str(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    return child;
  }

  // The exit status of a driver that has ended, or -1 while it runs.
  static int Ended(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }

  static void Stop(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  // Serves the drivers' requests meanwhile. True once `done` holds, false when `seconds` pass first.
  static bool ServeUntil(const std::function<bool()>& done, double seconds) {
    const double end = robust::MonotonicSeconds() + seconds;
    while (!done()) {
      if (robust::MonotonicSeconds() >= end) return false;
      Application::Current().RunFor(0.01);
    }
    return true;
  }

  // Kills the driver after `seconds`. It has no reason to end before: that it did is a failure.
  void KillAfter(int lane, pid_t child, double seconds, int round) {
    int status = -1;
    if (ServeUntil([&] { return (status = Ended(child)) >= 0; }, seconds)) {
      ADD_FAILURE() << Context(round) << ": the app ended by itself, with " << status << ": " << Errors(lane);
      return;
    }
    Stop(child);
    Trace(seconds, round);
  }

  // Runs the driver to its end, which must be a sound one; gives each answer.
  std::vector<Json> Run(int lane, const std::string& commands, int round) {
    const pid_t child = Spawn(lane, commands);
    int status = -1;
    if (!ServeUntil([&] { return (status = Ended(child)) >= 0; }, 3 * kLongest)) {
      Stop(child);
      ADD_FAILURE() << Context(round) << ": the app did not end";
    } else {
      EXPECT_EQ(status, 0) << Context(round) << ": " << Errors(lane);
    }
    return Answers(lane);
  }

  std::vector<Json> Answers(int lane) const {
    std::vector<Json> answers;
    for (const std::string& line : text::Split(io::ReadFile(Path(lane, "out")).value_or(""), "\n")) {
      if (auto answer = json::Parse(line)) answers.push_back(std::move(*answer));
    }
    return answers;
  }

  std::string Errors(int lane) const { return io::ReadFile(Path(lane, "err")).value_or(""); }

  // Every file of the store can be read.
  void ExpectSoundStore(int lane, int round) { ExpectSoundStore(AppData(lane), Context(round)); }
  static void ExpectSoundStore(const std::string& folder, const std::string& context) {
    if (!fs::exists(folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || !name.starts_with("data_")) continue;
      const auto decoded = CToolDataStore::Decode(io::ReadFile(entry.path().string()).value_or(""));
      EXPECT_TRUE(decoded && json::Parse(*decoded)) << context << ": " << entry.path() << " is broken";
    }
  }

  // The drafts of interrupted writes that lie in the folder.
  static std::vector<fs::path> Drafts(const std::string& folder) {
    std::vector<fs::path> drafts;
    if (!fs::exists(folder)) return drafts;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(".draft-")) drafts.push_back(entry.path());
    }
    return drafts;
  }

  static std::string Context(int round) { return fmt::format("seed {}, round {}", robust::Seed(), round); }
  static void Trace(double seconds, int round) {
    if (robust::Tracing()) fmt::print("{}: killed after {:.2f} s\n", Context(round), seconds);
  }
  static void Trace(int write, int round) {
    if (robust::Tracing()) fmt::print("{}: killed in write {} to the store\n", Context(round), write);
  }

  robust::Random random;
};

TEST_F(Kill, InTheMiddleOfTheStoresWrites) {
  const int rounds = robust::Steps(2, 200);
  // Signing in and looking about write the session, the homes and what the home shows: four files, at the
  // first flushes. A start that is signed in already skips what it has no field for.
  constexpr int kWrites = 4;
  const std::string lookAbout = fmt::format(
      "until mobileText 60\ntype mobileText {}\ntype passwordText {}\ntap loginButton\nuntil tab_1 60\n"
      "tap tab_5\ntap tab_1\nwait 60\n",
      sim::demo::kMobile, sim::demo::kPassword);
  // Drawn in order of the rounds, whichever lane runs them: the write that the app stops in, to be killed.
  std::vector<int> stops;
  for (int round = 0; round < rounds; ++round) stops.push_back(1 + static_cast<int>(random.Below(kWrites)));

  struct Lane {
    int round = -1;
    pid_t child = 0;
    double deadline = 0;
    bool checking = false;
  };
  std::vector<Lane> lanes(kLanes);
  int next = 0;
  const auto Step = [&](int index) {
    Lane& lane = lanes[index];
    const double now = robust::MonotonicSeconds();
    if (!lane.child) {
      if (next == rounds) return false;
      const std::string commands = fmt::format("stall {}\n{}", stops[next], lookAbout);
      lane = {.round = next, .child = Spawn(index, commands), .deadline = now + 1.5 * kLongest};
      ++next;
      return true;
    }
    const int status = Ended(lane.child);
    if (!lane.checking) {
      const bool stopped = text::Contains(Errors(index), kStopped);
      if (status < 0 && !stopped && now < lane.deadline) return true;
      if (status < 0) Stop(lane.child);
      if (stopped) {
        Trace(stops[lane.round], lane.round);
      } else {
        ADD_FAILURE() << Context(lane.round) << ": the app made fewer than " << stops[lane.round]
                      << " writes to its store, and "
                      << (status < 0 ? "was killed at the deadline" : fmt::format("ended with {}", status))
                      << ": " << Errors(index);
      }
      ExpectSoundStore(index, lane.round);
      // Signed in or not, the app starts to a screen that it can be used on.
      lane.child = Spawn(index, "wait 4\ntree\n");
      lane.deadline = now + 3 * kLongest;
      lane.checking = true;
      return true;
    }
    if (status < 0 && now < lane.deadline) return true;
    if (status < 0) Stop(lane.child);
    EXPECT_EQ(status, 0) << Context(lane.round) << ": the start after the kill: " << Errors(index);
    const std::vector<Json> answers = Answers(index);
    lane.child = 0;
    if (answers.size() != 2U) {
      ADD_FAILURE() << Context(lane.round) << ": " << answers.size() << " answers: " << Errors(index);
      return true;
    }
    const std::string tree = json::Write(answers[1]);
    EXPECT_TRUE(text::Contains(tree, "loginButton") || text::Contains(tree, "tab_1"))
        << Context(lane.round) << ": " << tree;
    ExpectSoundStore(index, lane.round);
    return true;
  };
  for (bool busy = true; busy;) {
    busy = false;
    for (int index = 0; index < kLanes; ++index) busy = Step(index) || busy;
    Application::Current().RunFor(0.01);
  }
}

// Each set-up flow walks in a journey of its own process (flows.cpp), against that process's simulator, and
// stops in the write that the seed draws among the flow's. Once killed there, the store holds the write's
// half-written draft beside whole files; the next start, by the driver on the same folder, must show the
// app as it was (signed in, when the flow was) and remove the draft. Then a journey on that folder walks
// the flow again, to its end.
TEST_F(Kill, InTheWritesOfEverySetUpFlow) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::span<const flows::SetUpFlow> flows = flows::SetUpFlows();
  struct Planned {
    const flows::SetUpFlow* flow;
    int stall;
  };
  // KILL_FLOWS="hub,unit" runs those flows alone.
  const char* only = std::getenv("KILL_FLOWS");
  const std::vector<std::string> chosen = only ? text::Split(only, ",") : std::vector<std::string>();
  std::vector<Planned> plan;
  for (int round = 0; round < robust::Steps(1, 6); ++round) {
    for (const flows::SetUpFlow& flow : flows) {
      if (!chosen.empty() && std::ranges::find(chosen, flow.name) == chosen.end()) continue;
      plan.push_back({&flow, 1 + static_cast<int>(random.Below(static_cast<std::size_t>(flow.writes)))});
    }
  }
  ASSERT_FALSE(plan.empty()) << "no flow is named " << (only ? only : "");
  // The journeys step their clocks as fast as they can: fewer lanes than for the drivers.
  constexpr int kWalkLanes = 3;
  struct Lane {
    int round = -1;
    pid_t child = 0;
    double deadline = 0;
    std::string folder;  // the journey's data folder, once it has stopped
    bool again = false;  // walking the flow again, once the start after the kill has been checked
  };
  std::vector<Lane> lanes(kWalkLanes);
  int next = 0;
  const auto Says = [&](int round) {
    return fmt::format("seed {}, flow \"{}\", write {}", robust::Seed(), plan[round].flow->name,
                       plan[round].stall);
  };
  // The walk of a flow: to the write that it stops in, or again on the folder that the kill left.
  const auto Walk = [&](int index, int round, const std::string& again) {
    const std::string walks = Path(index, "walk");
    const std::string command = fmt::format(
        "TEST_TMPDIR='{}/' {}='{}' {}={} {}='{}' '{}' --gtest_filter={} --gtest_also_run_disabled_tests",
        walks, flows::kFlowVariable, plan[round].flow->name, flows::kStallVariable,
        again.empty() ? plan[round].stall : 0, flows::kAgainVariable, again, self, flows::kWalkTest);
    return Launch(index, command + " </dev/null");
  };
  const auto Step = [&](int index) {
    Lane& lane = lanes[index];
    const double now = robust::MonotonicSeconds();
    const std::string walks = Path(index, "walk");
    if (!lane.child) {
      if (next == std::ssize(plan)) return false;
      io::Remove(walks);
      io::MakeFolders(walks);
      lane = {.round = next, .child = Walk(index, next, {}), .deadline = now + 3 * kLongest};
      ++next;
      return true;
    }
    const int status = Ended(lane.child);
    const std::string says = Says(lane.round);
    if (lane.folder.empty()) {
      const std::string errors = Errors(index);
      const size_t stopped = errors.find(kStopped);
      if (status < 0 && stopped == std::string::npos && now < lane.deadline) return true;
      if (status < 0) Stop(lane.child);
      lane.child = 0;
      if (stopped == std::string::npos) {
        ADD_FAILURE() << says << ": the flow made fewer writes to the store, and "
                      << (status < 0 ? "was killed at the deadline" : fmt::format("ended with {}", status))
                      << ": " << io::ReadFile(Path(index, "out")).value_or("") << errors;
        return true;
      }
      // The path runs to the end of the line, and the journey's data folder is the first step below `walks`.
      const size_t start = stopped + std::string_view(kStopped).size() + 1;
      const fs::path written = errors.substr(start, errors.find('\n', start) - start);
      if (robust::Tracing()) fmt::print("{}: killed in writing {}\n", says, written.filename().string());
      lane.folder = (fs::path(walks) / written.lexically_relative(walks).begin()->string()).string();
      const std::vector<fs::path> drafts = Drafts(written.parent_path().string());
      EXPECT_TRUE(std::ranges::any_of(drafts, [](const fs::path& draft) { return fs::file_size(draft) > 0; }))
          << says << ": no half-written draft beside " << written;
      ExpectSoundStore(lane.folder, says);
      lane.child = Spawn(index, "wait 4\ntree\n", lane.folder);
      lane.deadline = now + 3 * kLongest;
      return true;
    }
    if (status < 0 && now < lane.deadline) return true;
    if (status < 0) Stop(lane.child);
    if (lane.again) {
      EXPECT_EQ(status, 0) << says << ": the flow, walked again after the kill, did not end: "
                           << io::ReadFile(Path(index, "out")).value_or("") << Errors(index);
      lane = {};
      return true;
    }
    EXPECT_EQ(status, 0) << says << ": the start after the kill: " << Errors(index);
    const std::vector<Json> answers = Answers(index);
    bool started = false;
    if (answers.size() == 2U) {
      const std::string tree = json::Write(answers[1]);
      started = text::Contains(tree, "tab_1") ||
                (!plan[lane.round].flow->signedIn && text::Contains(tree, "loginButton"));
      EXPECT_TRUE(started) << says << ": the session saved before is lost: " << tree;
    } else {
      ADD_FAILURE() << says << ": " << answers.size() << " answers: " << Errors(index);
    }
    EXPECT_THAT(Drafts(lane.folder), testing::IsEmpty()) << says << ": the start left the draft";
    ExpectSoundStore(lane.folder, says);
    if (!started) {
      lane = {};
      return true;
    }
    lane.child = Walk(index, lane.round, lane.folder);
    lane.deadline = now + 3 * kLongest;
    lane.again = true;
    return true;
  };
  for (bool busy = true; busy;) {
    busy = false;
    for (int index = 0; index < kWalkLanes; ++index) busy = Step(index) || busy;
    Application::Current().RunFor(0.01);
  }
}

TEST_F(Kill, DuringAResourceUpdate) {
  auto& updates = sim().Get<sim::Updates>();
  const std::string bundle = io::ReadFile(io::PackedAssetsFolder() + "/" + kLoginBundle).value();
  // What the app keeps of the last update that it completed.
  const auto Completed = [&] {
    const auto list = json::Parse(io::ReadFile(AppData(0) + "/update/files_remote.txt").value_or(""));
    return list && json::Bool(*list, "done") && json::Text(*list, "hash") == updates.hash();
  };
  const int rounds = robust::Steps(2, 100);
  std::string words = kPackedWords;
  for (int round = 0; round < rounds; ++round) {
    const std::string old = std::exchange(words, round % 2 ? kPackedWords : kNewWords);
    // A large file beside the bundle, so that the kill finds the download under way.
    updates.Publish(fmt::format("img/large{}.png", round), random.Bytes(4 << 20));
    updates.PublishSigned(kLoginBundle, text::ReplaceAll(bundle, kPackedWords, words));
    KillAfter(0, Spawn(0, "wait 60\n"), random.Between(0.2, 4), round);

    // The next start shows the old words or the new, and finishes or repeats the update.
    const pid_t child = Spawn(0, "until loginButton 60\ntree\nwait 60\n");
    int status = -1;
    ServeUntil([&] { return (status = Ended(child)) >= 0 || (Completed() && Answers(0).size() == 2); },
               kLongest);
    if (status < 0) Stop(child);
    EXPECT_TRUE(status < 0 && Completed()) << Context(round) << ": the update did not end: " << Errors(0);
    std::vector<Json> answers = Answers(0);
    ASSERT_EQ(answers.size(), 2U) << Context(round) << ": " << Errors(0);
    std::string tree = json::Write(answers[1]);
    EXPECT_TRUE(text::Contains(tree, old) || text::Contains(tree, words)) << Context(round) << ": " << tree;

    // The start after that shows the new words.
    answers = Run(0, "until loginButton 60\ntree\n", round);
    ASSERT_EQ(answers.size(), 2U) << Context(round) << ": " << Errors(0);
    tree = json::Write(answers[1]);
    EXPECT_TRUE(text::Contains(tree, words)) << Context(round) << ": " << tree;
    EXPECT_THAT(Drafts(AppData(0)), testing::IsEmpty()) << Context(round);
  }
}

// A kill in each of the update's own writes, on the update that is the first to bring a file: the lists of
// what it holds and of the list that it took, written once the files are in place. The next start ends
// the update, and the one after shows what it brought.
TEST_F(Kill, InEachWriteOfAResourceUpdate) {
  auto& updates = sim().Get<sim::Updates>();
  const std::string bundle = io::ReadFile(io::PackedAssetsFolder() + "/" + kLoginBundle).value();
  updates.PublishSigned(kLoginBundle, text::ReplaceAll(bundle, kPackedWords, kNewWords));
  for (int write = 1; write <= kUpdateWrites; ++write) {
    const int lane = write;  // a data folder of its own, which no update has reached yet
    const pid_t stalled = Spawn(lane, fmt::format("stall {} update\nwait 60\n", write));
    const bool stopped =
        ServeUntil([&] { return text::Contains(Errors(lane), kStopped) || Ended(stalled) >= 0; }, kLongest);
    Stop(stalled);
    ASSERT_TRUE(stopped && text::Contains(Errors(lane), kStopped))
        << Context(write) << ": the update made fewer than " << write << " writes: " << Errors(lane);
    Trace(write, write);

    const auto Completed = [&] {
      const auto list = json::Parse(io::ReadFile(AppData(lane) + "/update/files_remote.txt").value_or(""));
      return list && json::Bool(*list, "done") && json::Text(*list, "hash") == updates.hash();
    };
    const pid_t next = Spawn(lane, "until loginButton 60\nwait 60\n");
    EXPECT_TRUE(ServeUntil(Completed, kLongest))
        << Context(write) << ": the update did not end: " << Errors(lane);
    Stop(next);
    const std::vector<Json> answers = Run(lane, "until loginButton 60\ntree\n", write);
    ASSERT_EQ(answers.size(), 2U) << Context(write) << ": " << Errors(lane);
    EXPECT_TRUE(text::Contains(json::Write(answers[1]), kNewWords)) << Context(write) << ": " << Errors(lane);
    EXPECT_THAT(Drafts(AppData(lane)), testing::IsEmpty()) << Context(write);
  }
}

}  // namespace
}  // namespace domovane
