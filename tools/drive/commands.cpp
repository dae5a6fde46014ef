/*
 * Turns a line of text into an action on the app and a JSON answer. RunCommand splits the line,
 * finds the first word in kCommands, checks the argument count against the usage string and runs
 * the entry on a Call, which carries the arguments in and the answer out. Handlers report failure
 * by throwing, which becomes the error answer. A stall outlives its line: its count and write hook
 * act on later writes.
 */
#include "tools/drive/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <csignal>

#include "base/record.h"
#include "base/text.h"
#include "framework/core/screens.h"
#include "framework/store/paths.h"
#include "platform/io/files.h"
#include "tools/drive/open_screen.h"

namespace domovane {
namespace {

struct Call {
  Driver& driver;
  sim::Simulator& simulator;
  std::vector<std::string> args;
  JsonObject answer = {{"ok", true}};

  // The argument must exist: Takes has checked the required ones, and a handler tests args.size()
  // before it reads an optional one. The limit also keeps Stall's count within an int.
  double Number(std::size_t index) const {
    const auto number = text::ToNumber(args[index]);
    if (!number || std::abs(*number) > 1e6) throw DriverError(args[index] + " is not a usable number");
    return *number;
  }
};

void Tree(Call& call) {
  JsonArray nodes;
  for (const ui::inspect::Shown& shown : ui::inspect::Tree()) {
    if (!shown.named && shown.text.empty()) continue;
    nodes.push_back(JsonObject{{"path", shown.path},
                               {"x", std::round(shown.rect.x)},
                               {"y", std::round(shown.rect.y)},
                               {"w", std::round(shown.rect.width)},
                               {"h", std::round(shown.rect.height)},
                               {"text", shown.text},
                               {"pages", ToJson(shown.pages)}});
  }
  call.answer["nodes"] = std::move(nodes);
}

void Shot(Call& call) {
  // Settle gives up quietly at its time limit, so a screen that never rests is still saved, in
  // motion.
  call.driver.Settle();
  if (!ui::inspect::SaveScreenshot(call.args[0])) throw DriverError("cannot write " + call.args[0]);
}

void ListScreens(Call& call) {
  std::vector<const AnyScreenId*> ids = AnyScreenId::All();
  std::ranges::sort(ids, {}, &AnyScreenId::name);
  JsonArray screens;
  for (const AnyScreenId* id : ids) {
    screens.push_back(JsonObject{{"id", std::string(id->name)}, {"bound", Screens::IsBound(*id)}});
  }
  call.answer["screens"] = std::move(screens);
}

void Open(Call& call) {
  const auto& ids = AnyScreenId::All();
  const auto found = std::ranges::find(ids, call.args[0], &AnyScreenId::name);
  if (found == ids.end()) throw DriverError("there is no screen " + call.args[0]);
  call.driver.Settle();
  OpenScreen(**found);
  call.driver.Settle();
}

// How many more writes to the folder go through before the one that the process stops in.
int writesBeforeStall = 0;
// The store's, or the resource update's.
bool stallsInTheUpdate = false;

// Only writes under the chosen folder count down, as the path is tested first. With a count of 3,
// two such writes pass, leaving 2 and then 1, and the third brings it to 0 and stops. At 0 the
// hook is idle, so a process that is continued does not stop again.
void StopInAStoreWrite(const std::string& path) {
  const CPathUtils& paths = CPathUtils::o();
  if (!path.starts_with(stallsInTheUpdate ? paths.GetUpdateStoragePath() : paths.GetDataPath()) ||
      writesBeforeStall == 0 || --writesBeforeStall > 0) {
    return;
  }
  fmt::print(stderr, "stopped in writing {}\n", path);
  std::fflush(stderr);
  // The draft holds half of the file's bytes. Stopped, the process waits for its kill.
  std::raise(SIGSTOP);
}

void Stall(Call& call) {
  const double count = call.Number(0);
  if (count < 1 || count != std::floor(count)) throw DriverError(call.args[0] + " is not a count of writes");
  if (call.args.size() > 1 && call.args[1] != "update")
    throw DriverError(call.args[1] + " is no folder to stall in");
  // Set only after the checks, so a refused command leaves an earlier stall as it was.
  writesBeforeStall = static_cast<int>(count);
  stallsInTheUpdate = call.args.size() > 1;
  io::SetWriteHook(StopInAStoreWrite);
}

// The usage string is also the grammar: name and Takes read it, so its words must be parted by
// single spaces.
struct Command {
  std::string_view usage;  // Optional arguments are in brackets.
  std::string_view does;
  void (*run)(Call&);

  std::string_view name() const { return usage.substr(0, usage.find(' ')); }

  // A space stands for an argument and a bracket makes one optional: "until T [SECONDS]" has two
  // spaces and one bracket, so it takes 1 or 2. A usage that ends in dots takes any number, none
  // included.
  bool Takes(std::ptrdiff_t count) const {
    const auto most = std::ranges::count(usage, ' ');
    return usage.ends_with("...") || (count <= most && count >= most - std::ranges::count(usage, '['));
  }
};

// Handlers index args freely because Takes has run before them. The sim entry replaces the whole
// answer, ok included.
constexpr Command kCommands[] = {
    {"tap T", "taps T", [](Call& c) { c.driver.Tap(c.args[0]); }},
    {"hold T SECONDS", "keeps a finger on T", [](Call& c) { c.driver.Hold(c.args[0], c.Number(1)); }},
    {"drag T DX DY", "drags from T", [](Call& c) { c.driver.Drag(c.args[0], c.Number(1), c.Number(2)); }},
    {"type T TEXT", "replaces an input's text", [](Call& c) { c.driver.Type(c.args[0], c.args[1]); }},
    {"back", "presses the back key", [](Call& c) { c.driver.Back(); }},
    {"until T [SECONDS]", "waits until T shows",
     [](Call& c) { c.driver.Until(c.args[0], c.args.size() > 1 ? c.Number(1) : Driver::kPatience); }},
    {"wait SECONDS", "lets the app run", [](Call& c) { c.driver.Wait(c.Number(0)); }},
    {"tree", "lists what shows", Tree},
    {"shot FILE", "saves a PNG of the window", Shot},
    {"screens", "lists the screen ids", ListScreens},
    {"open ID", "enters a screen", Open},
    {"sim ...", "controls the simulator; see sim help",
     [](Call& c) { c.answer = c.simulator.Command(c.args); }},
    {"stall COUNT [update]",
     "stops the process in the middle of its COUNTth write to the store from now, or of the resource "
     "update's",
     Stall},
    {"quit", "quits the app", [](Call&) { Application::Current().Quit(); }},
};

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Only at the start of a word: a#b stays one word.
    if (!quote && !inWord && c == '#') break;
    if (!quote && (c == ' ' || c == '\t' || c == '\r')) {
      inWord = false;
      continue;
    }
    // An opening quote starts a word too, so a pair of quotes with nothing between them gives an
    // empty word, which is how type clears an input.
    if (!std::exchange(inWord, true)) words.emplace_back();
    const char next = i + 1 < line.size() ? line[i + 1] : 0;
    // Outside quotes a backslash takes any next character literally, within double quotes only a
    // double quote or a backslash, and within single quotes none. Otherwise, or at the end of the
    // line, it is kept as it is.
    if (c == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) {
      words.back() += line[++i];
    } else if (quote ? c == quote : c == '"' || c == '\'') {
      quote = quote ? 0 : c;
    } else {
      words.back() += c;
    }
  }
  if (quote) throw DriverError("a quote is not closed");
  return words;
}

JsonObject RunCommand(Driver& driver, sim::Simulator& simulator, std::string_view line) {
  try {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return {{"ok", true}};
    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    if (command == std::end(kCommands)) throw DriverError("unknown command " + words[0] + " (see --help)");
    Call call{driver, simulator, {words.begin() + 1, words.end()}};
    if (!command->Takes(std::ssize(call.args))) throw DriverError(fmt::format("usage: {}", command->usage));
    command->run(call);
    return call.answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", text::Encode(text::Decode(error.what()))}};
  }
}

std::string DescribeCommands() {
  std::string lines;
  for (const Command& command : kCommands) lines += fmt::format("  {:<19}{}\n", command.usage, command.does);
  return lines;
}

}  // namespace domovane
