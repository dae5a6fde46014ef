#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "app/options.h"
#include "tools/drive/commands.h"
#include "tools/drive/headless_app.h"

namespace domovane {
namespace {

// The next line of standard input, with the app running while there is none; nothing at the end of input.
std::optional<std::string> NextLine(Driver& driver) {
  std::string line;
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  while (!Application::Current().quitting()) {
    char c;
    if (poll(&input, 1, 0) <= 0) {
      driver.Frame();
    } else if (read(STDIN_FILENO, &c, 1) != 1) {
      return line.empty() ? std::nullopt : std::optional(line);
    } else if (c == '\n') {
      return line;
    } else {
      line += c;
    }
  }
  return std::nullopt;
}

int Run(const Options& options) {
  Application application({.headless = true});
  // A driver told to stop saves the store and ends with status 0, as the app does.
  application.QuitOnSignals();
  HeadlessApp app(options.dataDir);
  if (app.Start()) {
    fmt::print(stderr, "Using the simulated cloud. Sign in as {} with the password {}.\n", sim::demo::kMobile,
               sim::demo::kPassword);
  }
  Driver driver(Driver::Pace::RealTime);
  driver.Frame();
  while (const std::optional<std::string> line = NextLine(driver)) {
    fmt::print("{}\n", json::Write(RunCommand(driver, app.simulator(), *line)));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace domovane

int main(int argc, char** argv) {
  const std::string about =
      "Runs the app with no window, from commands on standard input, and answers each with a line of JSON.\n"
      "T is the end of a child path, \"text:\" and part of a shown text, or \"text=\" and a whole one.\n\n" +
      domovane::DescribeCommands();
  return domovane::RunProgram(argc, argv, about, domovane::Run);
}
