// The command line that the app and its driver share.
#pragma once

#include <functional>
#include <string>

#include "base/json.h"

namespace domovane {

struct Options {
  std::string configFile;
  std::string dataDir;
  JsonObject settings;  // On top of the file's.

  // Points the storage at dataDir and applies the settings. Throws SettingsError.
  void Apply() const;
};

// Reads the command line and runs `program`, or answers --help or --version itself. Bad options or settings
// end with one line and status 2, any other failure with one line and status 1.
int RunProgram(int argc, char** argv, std::string_view about,
               const std::function<int(const Options&)>& program);

}  // namespace domovane
