// The driver's text commands: one line in, one JSON object out.
#pragma once

#include "sim/simulator.h"
#include "tools/drive/driver.h"

namespace domovane {

// Splits as a shell would: on blanks, with quotes and backslashes, up to a comment.
std::vector<std::string> SplitWords(std::string_view line);

// {"ok": true, ...} or {"ok": false, "error": "..."}.
JsonObject RunCommand(Driver& driver, sim::Simulator& simulator, std::string_view line);

// One line for each command.
std::string DescribeCommands();

}  // namespace domovane
