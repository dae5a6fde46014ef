// The table behind the driver's `sim` command. Each family adds its own rows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace domovane::sim {

using Words = std::vector<std::string>;

class Commands {
 public:
  // Takes the words after the command's name and gives the members of the answer, or throws a Refusal.
  using Handler = std::function<JsonObject(const Words& arguments)>;

  Commands();
  Commands(const Commands&) = delete;
  Commands& operator=(const Commands&) = delete;

  // `name` may have several words ("device set"). The number of arguments is checked against `usage`,
  // where [WORD] is optional and WORD... repeats.
  void Add(std::string name, std::string usage, std::string summary, Handler handler);
  // The same for a command that has nothing to tell.
  void AddAction(std::string name, std::string usage, std::string summary,
                 std::function<void(const Words&)> action);

  // {"ok": true, ...} or {"ok": false, "error": "..."}.
  JsonObject Run(const Words& words) const;

 private:
  struct Row {
    std::string usage;
    std::string summary;
    Handler handler;
  };

  JsonObject Dispatch(const Words& words) const;
  JsonObject Help() const;

  std::map<std::string, Row> _rows;
};

// Readers of one argument; they refuse a word that is not what they read.
double NumberArgument(std::string_view word, double least, double most);
Json JsonArgument(std::string_view word);

}  // namespace domovane::sim
