// The two programs, run as a user would run them.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "base/text.h"
#include "framework/store/data_store.h"
#include "platform/io/files.h"
#include "tools/drive/commands.h"

extern char** environ;

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives each test a temporary folder of its own, which serves as working directory and holds the
// program's input, output and error text as in, out and err.
struct CommandLine : testing::Test {
  // mkdtemp replaces the six X's in place, so folder holds the real path from here on. The member
  // is already initialised when the constructor's body runs.
  CommandLine() { EXPECT_TRUE(mkdtemp(folder.data())); }
  ~CommandLine() override { io::Remove(folder); }

  // Runs one of the built programs through the shell and waits for it. The display variables are
  // removed so that no desktop is found, and XDG_DATA_HOME points into the test's folder, which
  // keeps the user's own data out of the run. The command is left unquoted so that the shell
  // splits it into program and options.
  int Run(std::string_view command, std::string_view input = {}) {
    io::WriteFile(folder + "/in", input);
    const int status =
        std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                "XDG_DATA_HOME=\"$PWD\" '{}/../bin/'{} <in >out 2>err",
                                folder, io::PackedAssetsFolder(), command)
                        .c_str());
    // The result is -1 when the shell did not exit normally, which no expected status matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> Lines(const std::string& file) const {
    return text::Split(text::Trim(io::ReadFile(folder + "/" + file).value_or("")), "\n");
  }

  std::string folder = testing::TempDir() + "domovane-XXXXXX";
};

TEST_F(CommandLine, BadOptionsAndSettingsEndWithOneLineAndStatusTwo) {
  io::WriteFile(folder + "/unknown.json", R"({"SERVER": "x"})");
  io::WriteFile(folder + "/mistyped.json", R"({"PORT": "eighty"})");
  // Each command is paired with words that its single error line must contain. Run writes "in" as
  // a plain file, so "in/below" names a folder that cannot be created.
  const std::pair<const char*, const char*> cases[] = {
      {"domovane --verbose", "--verbose"},          {"domovane --data-dir", "needs a value"},
      {"domovane --data-dir in/below", "in/below"}, {"domovane --config missing.json", "missing.json"},
      {"domovane --config unknown.json", "SERVER"}, {"domovane-drive --config mistyped.json", "PORT"},
  };
  for (const auto& [command, named] : cases) {
    EXPECT_EQ(Run(command), 2) << command;
    EXPECT_THAT(Lines("err"), ElementsAre(HasSubstr(named))) << command;
  }
}

TEST_F(CommandLine, WithNoDisplayTheAppPointsToTheDriver) {
  EXPECT_EQ(Run("domovane"), 1);
  EXPECT_THAT(Lines("err"), ElementsAre(HasSubstr("domovane-drive")));
  // Asking for the version succeeds even with no display.
  EXPECT_EQ(Run("domovane --version"), 0);
}

TEST_F(CommandLine, TheDriverAnswersEachLineWithOneOfJson) {
  io::WriteFile(folder + "/settings.json", R"({"CHANNEL_NAME": "official"})");
  // Eleven commands give eleven answers. The four that fail are answered like the others and do
  // not stop the script, so the commands after them still run and the status is 0.
  EXPECT_EQ(Run("domovane-drive --config settings.json", R"(until loginButton 30
type mobileText '138 0013'
tree
shot login.png
back
tap loginButton
tap nothing
wait soon
dance
screens
sim help
)"),
            0);
  const auto ok = HasSubstr(R"({"ok":true)");
  // The typed '138 0013' is one quoted argument, and the field ends up holding it without the
  // space.
  EXPECT_THAT(Lines("out"), ElementsAre(ok, ok, HasSubstr(R"("text":"1380013")"), ok, ok,
                                        HasSubstr("is covered"), HasSubstr("nothing visible"),
                                        HasSubstr("not a usable number"), HasSubstr("unknown command"),
                                        HasSubstr(R"({"id":"CModuleLogin","bound":true})"), ok));
  EXPECT_TRUE(io::FileExists(folder + "/login.png"));
}

// Told to stop, the driver does as the app does: it quits, which writes what the store holds, and ends with
// 0.
TEST_F(CommandLine, TheDriverQuitsOnASignalAndKeepsTheStore) {
  io::WriteFile(folder + "/settings.json", R"({"CHANNEL_NAME": "official"})");
  io::WriteFile(folder + "/in", R"(until mobileText 30
type mobileText 13800138000
type passwordText demo1234
tap loginButton
until tab_1 30
wait 300
)");
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    // Every signal gets a fresh data folder, so a store kept by an earlier round cannot satisfy
    // the check at the end.
    const std::string data = fmt::format("{}/app{}", folder, signal);
    // exec makes the driver take the shell's place and process id. Without it the signal could
    // reach the shell and leave the driver running.
    const std::string command = fmt::format(
        "cd '{}' && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '{}/../bin/domovane-drive' "
        "--config settings.json --data-dir '{}' <in >out 2>err",
        folder, io::PackedAssetsFolder(), data);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    // Answers left from the previous round would end the wait below at once, before this driver
    // has signed in.
    io::Remove(folder + "/out");
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // Signed in, with the homes on show and not yet written, since a flush comes only every three seconds.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Five answers mean that everything up to "until tab_1" is done and the driver is inside "wait
    // 300". The deadline keeps a stuck driver from hanging the test.
    while (Lines("out").size() < 5 && std::chrono::steady_clock::now() < patience) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(signal) << ": " << status;
    // The sixth answer belongs to the interrupted wait; it must be there, whether it reports
    // success or not.
    EXPECT_THAT(Lines("out"), ElementsAre(R"({"ok":true})", R"({"ok":true})", R"({"ok":true})",
                                          R"({"ok":true})", R"({"ok":true})", HasSubstr(R"("ok")")))
        << strsignal(signal);
    const auto homes = io::ReadFile(data + "/data/13800138000/data_UPDATE_UserHouse");
    const auto decoded = CToolDataStore::Decode(homes.value_or(""));
    EXPECT_TRUE(decoded && text::Contains(*decoded, "floorName")) << strsignal(signal);
  }
}

TEST(SplitWords, SplitsAsAShellWould) {
  // Quoted and bare pieces that touch form one word, '' is an empty word, and an escaped space
  // does not split. Within double quotes \" becomes a quote, but \n keeps its backslash. An
  // unquoted # ends the line.
  EXPECT_THAT(SplitWords(R"( type  text:"客 厅" '' a\ b "q\"\n" # remark)"),
              ElementsAre("type", "text:客 厅", "", "a b", "q\"\\n"));
  EXPECT_THROW(SplitWords("tap 'open"), DriverError);
}

}  // namespace
}  // namespace domovane
