/*
 * Turns the command line into options, applies them to the app's configuration and storage path,
 * and only then runs the program it was given. Errors thrown on the way, the program's own
 * included, end as one line on stderr and an exit status.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "framework/config/application_config.h"
#include "framework/store/paths.h"
#include "platform/io/files.h"

namespace domovane {
namespace {

constexpr char kUsage[] = R"(Usage: {} [--config FILE] [--data-dir DIR]

  --config FILE    settings, as one JSON object; with no SERVER_ADDR, a simulated cloud runs inside
  --data-dir DIR   where to keep data (default: {})
  --help           print this text
  --version        print the version

{}
)";

// XDG_DATA_HOME counts only as an absolute path: "/srv/data" gives "/srv/data/domovane", while an
// empty or relative one falls through to HOME. Without HOME the folder lies under the working
// directory.
std::string DefaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return data + std::string("/domovane");
  const char* home = std::getenv("HOME");
  return (home ? home : ".") + std::string("/.local/share/domovane");
}

}  // namespace

void Options::Apply() const {
  auto& config = CApplicationConfig::o();
  if (!configFile.empty()) config.ApplyFile(configFile);
  config.Apply(settings);
  if (!io::MakeFolders(dataDir)) throw SettingsError("cannot make the data folder " + dataDir);
  // Made absolute here, so a later change of the working directory does not move the data.
  CPathUtils::o().SetStoragePath(std::filesystem::absolute(dataDir));
}

int RunProgram(int argc, char** argv, std::string_view about,
               const std::function<int(const Options&)>& program) {
  const std::string name = std::filesystem::path(argv[0]).filename();
  try {
    Options options{.dataDir = DefaultDataDir()};
    for (int i = 1; i < argc; ++i) {
      const std::string option = argv[i];
      if (option == "--help") {
        fmt::print(kUsage, name, DefaultDataDir(), about);
        return 0;
      }
      if (option == "--version") {
        fmt::print("{} {}\n", name, CApplicationConfig::o().APP_VERSION);
        return 0;
      }
      if (option != "--config" && option != "--data-dir") {
        throw SettingsError("unknown option " + option + " (see --help)");
      }
      // Steps on to the option's value, so the loop does not read it as an option. A missing or
      // empty value is refused; of a repeated option the last value stays.
      if (++i == argc || !*argv[i]) throw SettingsError(option + " needs a value");
      (option == "--config" ? options.configFile : options.dataDir) = argv[i];
    }
    options.Apply();
    return program(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    // Status 2 marks bad settings or arguments, 1 any other failure.
    return dynamic_cast<const SettingsError*>(&error) ? 2 : 1;
  }
}

}  // namespace domovane
