/*
 * Finds the handler for a line of words and turns its result, or its Refusal, into one JSON
 * answer. Run calls Dispatch, which splits the words into a command's name and its arguments and
 * checks their number before the handler sees them. Handlers can therefore index their required
 * arguments without a check of their own, and read them with the two argument readers at the end.
 */
#include "sim/commands.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "sim/records.h"
#include "sim/refusal.h"

namespace domovane::sim {
namespace {

// "ID NAME VALUE [MOBILE]" has four slots, one of them optional, so it takes three or four
// arguments. A "..." lifts the upper limit but not the lower one.
bool Fits(std::size_t arguments, const std::string& usage) {
  Words slots = text::Split(usage, " ");
  std::erase(slots, "");
  const auto optional =
      std::ranges::count_if(slots, [](const std::string& slot) { return slot.starts_with('['); });
  const bool repeats = usage.find("...") != std::string::npos;
  return arguments + static_cast<std::size_t>(optional) >= slots.size() &&
         (repeats || arguments <= slots.size());
}

std::string Synopsis(const std::string& name, const std::string& usage) {
  return fmt::format("sim {}{}{}", name, usage.empty() ? "" : " ", usage);
}

}  // namespace

Commands::Commands() {
  // The handler holds `this`, so in a copied table it would list the rows of the first one.
  Add("help", "", "lists these commands", [this](const Words&) { return Help(); });
}

void Commands::Add(std::string name, std::string usage, std::string summary, Handler handler) {
  // A second command of the same name replaces the first.
  _rows[std::move(name)] = {std::move(usage), std::move(summary), std::move(handler)};
}

void Commands::AddAction(std::string name, std::string usage, std::string summary,
                         std::function<void(const Words&)> action) {
  Add(std::move(name), std::move(usage), std::move(summary),
      [action = std::move(action)](const Words& arguments) {
        action(arguments);
        return JsonObject();
      });
}

JsonObject Commands::Run(const Words& words) const {
  try {
    JsonObject answer{{"ok", true}};
    Merge(answer, Dispatch(words));
    // Other exceptions than Refusal pass through to the caller.
    return answer;
  } catch (const Refusal& refusal) {
    return {{"ok", false}, {"error", refusal.text}};
  }
}

// The longest name that the words begin with wins.
JsonObject Commands::Dispatch(const Words& words) const {
  // For "device set lamp status 1" it tries all five words, then four, then three, and finds
  // "device set" with three arguments left.
  for (auto nameEnd = words.end(); nameEnd != words.begin(); --nameEnd) {
    const auto found = _rows.find(text::Join(Words(words.begin(), nameEnd), " "));
    if (found == _rows.end()) continue;
    const auto& [name, row] = *found;
    const Words arguments(nameEnd, words.end());
    // A wrong number of arguments ends the search; no shorter name is tried.
    if (!Fits(arguments.size(), row.usage)) throw Refusal{kBadRequest, "usage: " + Synopsis(name, row.usage)};
    return row.handler(arguments);
  }
  throw Refusal{kNotFound, "no such simulator command; try 'sim help'"};
}

JsonObject Commands::Help() const {
  JsonObject commands;
  for (const auto& [name, row] : _rows) commands[Synopsis(name, row.usage)] = row.summary;
  return {{"commands", std::move(commands)}};
}

double NumberArgument(std::string_view word, double least, double most) {
  const std::optional<double> number = text::ToNumber(word);
  // Both limits are allowed. A NaN fails the comparisons and is refused too.
  if (number && *number >= least && *number <= most) return *number;
  throw Refusal{kBadRequest, fmt::format("'{}' is not a number from {} to {}", word, least, most)};
}

Json JsonArgument(std::string_view word) {
  if (std::optional<Json> value = json::Parse(word)) return *std::move(value);
  throw Refusal{kBadRequest, fmt::format("'{}' is not JSON", word)};
}

}  // namespace domovane::sim
