// Killing the app while it flushes its store or updates its resources. The next start must find the old
// state or the new one, never a broken one. The app runs as a process of its own, the driver, against the
// simulator of this one. One of the seeded robustness runs (see tests/robust/robust.h); a program of its own,
// since it runs this process's loop in real time.
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "base/text.h"
#include "framework/store/data_store.h"
#include "platform/engine/application.h"
#include "platform/io/files.h"
#include "sim/cloud/updates.h"
#include "tests/robust/robust.h"

extern char** environ;

namespace domovane {
namespace {

namespace fs = std::filesystem;

constexpr char kLoginBundle[] = "update/ui/replaceui.ab";
constexpr char kPackedWords[] = "忘记密码";
constexpr char kNewWords[] = "找回密码";
constexpr double kLongest = 60;

class Kill : public robust::QuietJourney {
 protected:
  Kill() : random(robust::Seed()) { io::WriteFile(Path("config.json"), ""); }

  std::string Path(const std::string& name) const { return dataDir() + "/" + name; }
  std::string AppData() const { return Path("app"); }

  // Starts the driver on the app's data folder, with these commands on its standard input.
  pid_t Spawn(const std::string& commands) {
    io::WriteFile(Path("config.json"), json::Write(sim().settings()));
    io::WriteFile(Path("in"), commands);
    const std::string command = fmt::format(
        "exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '{}/../bin/domovane-drive' --config '{}' "
        "--data-dir '{}' <'{}' >'{}' 2>'{}'",
        io::PackedAssetsFolder(), Path("config.json"), AppData(), Path("in"), Path("out"), Path("err"));
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    return child;
  }

  // Serves the driver's requests meanwhile. Gives the exit status, or -1 when `seconds` pass first.
  int Serve(pid_t child, double seconds) {
    const double end = robust::MonotonicSeconds() + seconds;
    while (robust::MonotonicSeconds() < end) {
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      Application::Current().RunFor(0.01);
    }
    return -1;
  }

  void KillAfter(pid_t child, double seconds) {
    if (Serve(child, seconds) >= 0) return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  // Runs the driver to its end; gives each answer.
  std::vector<Json> Run(const std::string& commands) {
    const pid_t child = Spawn(commands);
    if (Serve(child, 3 * kLongest) < 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      ADD_FAILURE() << Context() << ": the app did not end";
    }
    std::vector<Json> answers;
    for (const std::string& line : text::Split(io::ReadFile(Path("out")).value_or(""), "\n")) {
      if (auto answer = json::Parse(line)) answers.push_back(std::move(*answer));
    }
    return answers;
  }

  // Every file of the store can be read.
  void ExpectSoundStore() {
    for (const auto& entry : fs::recursive_directory_iterator(AppData())) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || !name.starts_with("data_")) continue;
      const auto decoded = CToolDataStore::Decode(io::ReadFile(entry.path().string()).value_or(""));
      EXPECT_TRUE(decoded && json::Parse(*decoded)) << Context() << ": " << entry.path() << " is broken";
    }
  }

  std::string Context() const { return fmt::format("seed {}, round {}", robust::Seed(), round); }
  void Trace(double seconds) const {
    if (robust::Tracing()) fmt::print("{}: killed after {:.2f} s\n", Context(), seconds);
  }

  robust::Random random;
  int round = 0;
};

TEST_F(Kill, DuringTheStoresFlushes) {
  const int rounds = robust::Steps(2, 200);
  for (round = 0; round < rounds; ++round) {
    // Signing in and looking about save the session, the homes and the user's choices.
    const pid_t child = Spawn(fmt::format(
        "until mobileText 60\ntype mobileText {}\ntype passwordText {}\ntap loginButton\nuntil tab_1 60\n"
        "tap tab_5\ntap tab_1\nwait 60\n",
        sim::demo::kMobile, sim::demo::kPassword));
    const double seconds = random.Between(0.5, 7);
    KillAfter(child, seconds);
    Trace(seconds);
    ExpectSoundStore();

    // Signed in or not, the app starts to a screen that it can be used on.
    const std::vector<Json> answers = Run("wait 4\ntree\n");
    ASSERT_EQ(answers.size(), 2U) << Context() << ": " << io::ReadFile(Path("err")).value_or("");
    const std::string tree = json::Write(answers[1]);
    EXPECT_TRUE(text::Contains(tree, "loginButton") || text::Contains(tree, "tab_1"))
        << Context() << ": " << tree;
    ExpectSoundStore();
  }
}

TEST_F(Kill, DuringAResourceUpdate) {
  auto& updates = sim().Get<sim::Updates>();
  const std::string bundle = io::ReadFile(io::PackedAssetsFolder() + "/" + kLoginBundle).value();
  const int rounds = robust::Steps(2, 100);
  for (round = 0; round < rounds; ++round) {
    // A large file beside the bundle, so that the kill finds the download under way.
    updates.Publish(fmt::format("img/large{}.png", round), random.Bytes(4 << 20));
    updates.PublishSigned(kLoginBundle,
                          text::ReplaceAll(bundle, kPackedWords, round % 2 ? kPackedWords : kNewWords));
    const double seconds = random.Between(0.2, 4);
    KillAfter(Spawn("wait 60\n"), seconds);
    Trace(seconds);

    // The next start finishes or repeats the update; the one after shows the old words or the new.
    Run("until loginButton 60\nwait 3\n");
    const std::vector<Json> answers = Run("until loginButton 60\ntree\n");
    ASSERT_EQ(answers.size(), 2U) << Context() << ": " << io::ReadFile(Path("err")).value_or("");
    const std::string tree = json::Write(answers[1]);
    EXPECT_TRUE(text::Contains(tree, kPackedWords) || text::Contains(tree, kNewWords))
        << Context() << ": " << tree;
  }
}

}  // namespace
}  // namespace domovane
