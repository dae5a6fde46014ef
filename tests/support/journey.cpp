#include "tests/support/journey.h"

#include "framework/scene/director.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "app/options.h"
#include "base/text.h"
#include "framework/core/event_bus.h"
#include "platform/engine/clock.h"
#include "platform/io/files.h"
#include "tools/drive/commands.h"
#include "tools/drive/headless_app.h"
#include "tools/drive/open_screen.h"

namespace domovane {
namespace {

namespace inspect = ui::inspect;

// Enough for a request, its reply, the push after it and the redraw after that.
constexpr int kRoundTripFrames = 5;

// Qt allows one application to a process, so all of a program's journeys share it.
class SharedApplication : public testing::Environment {
 public:
  void Need() {
    if (!Application::Exists())
      _application = std::make_unique<Application>(Application::Options{.headless = true});
  }
  void TearDown() override { _application.reset(); }

 private:
  std::unique_ptr<Application> _application;
};

auto* const sharedApplication =
    static_cast<SharedApplication*>(testing::AddGlobalTestEnvironment(new SharedApplication));

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string ShotsFolder() {
  return io::PackedAssetsFolder() + "/../../shots" + Environment("JOURNEY_HEIGHT");
}

std::string CurrentTest() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

// One test to a picture's name in a run, so that build/shots/ shows each state as its journey left it.
// The first to save a name claims it in shots/.names, which the test run empties before it begins. A
// screen's own picture, saved as a journey first reaches it, goes to whichever journey gets there first,
// unless a journey saves it on purpose. Gives the owner of `name` once the claim is settled, as
// "<suite>.<test> on purpose" or "... on arrival".
std::string Claim(const std::string& name, bool onPurpose) {
  const std::string folder = ShotsFolder() + "/.names/";
  const std::string marker = folder + io::EscapeFileName(name);
  const std::string me = fmt::format("{} {}", CurrentTest(), onPurpose ? "on purpose" : "on arrival");
  const std::string draft = fmt::format("{}.{}", folder, getpid());
  if (!io::WriteFile(draft, me)) return {};
  // A link cannot replace a file, so of two tests that claim at once only one succeeds.
  const bool claimed = ::link(draft.c_str(), marker.c_str()) == 0;
  std::string owner = claimed ? me : io::ReadFile(marker).value_or("");
  if (!claimed && onPurpose && owner.ends_with(" on arrival") && io::MoveFile(draft, marker)) owner = me;
  io::Remove(draft);
  return owner;
}

inspect::Shown Require(std::string_view target) {
  auto found = Driver::Find(target);
  if (!found) throw DriverError(fmt::format("nothing visible matches {}", target));
  return *found;
}

}  // namespace

Journey::Journey(std::uint32_t simSeed) : Journey(simSeed, {}) {}

Journey::Journey(std::uint32_t simSeed, std::string dataDir)
    : Driver(Pace::Stepped), _dataDir(std::move(dataDir)) {
  if (_dataDir.empty()) {
    _dataDir = testing::TempDir() + "domovane-XXXXXX";
    if (!mkdtemp(_dataDir.data())) throw std::runtime_error("cannot make " + _dataDir);
  }
  PrepareWebEngine();
  sharedApplication->Need();
  Singletons::Reset();
  Clock::o().SetUnixMillis(DateTime(2026, 5, 20, 10, 30).unixMillis());  // A Wednesday morning.
  _app = std::make_unique<HeadlessApp>(_dataDir, simSeed);
}

Journey::~Journey() {
  _app.reset();
  io::Remove(_dataDir);
}

void Journey::TearDown() {
  if (!_started) return;
  if (HasFailure()) {
    fmt::print("At the end: {}\n", Describe());
    SaveShot(fmt::format("failed/{}", CurrentTest()));
  }
  _app->Stop();
}

void Journey::Start(JsonObject settings) {
  const bool verbose = !Environment("JOURNEY_LOG").empty();
  _settings = std::move(settings);
  _settings.emplace("CHANNEL_NAME", "official");  // Some stores put a privacy dialog before the login.
  Options{.dataDir = _dataDir, .settings = _settings}.Apply();
  CLog::SetPrinting(verbose);
  CLog::AddSink(Bind(&Journey::OnLog));
  inspect::ResizeWindow(750, text::ToInt(Environment("JOURNEY_HEIGHT")).value_or(1334));
  _started = true;
  _app->Start();
  if (verbose) CLog::SetDebug(true);
  AfterAction();
}

void Journey::SubmitLogin(std::string_view mobile, std::string_view password) {
  Type("mobileText", mobile);
  Type("passwordText", password);
  Tap("loginButton");
}

void Journey::SignIn(JsonObject settings) {
  Start(std::move(settings));
  SubmitLogin(sim::demo::kMobile, sim::demo::kPassword);
  if (!WaitFor([] { return Top() != "CModuleLogin"; })) throw DriverError("the login did not end");
  AfterAction();
}

void Journey::Restart() {
  const std::int64_t now = Clock::o().UnixMillis();
  _app->Stop();
  Clock::o().SetUnixMillis(now);
  Start(_settings);
}

void Journey::Open(const AnyScreenId& id) {
  OpenScreen(id);
  AfterAction();
}

std::string Journey::Top() {
  const AnyScreenId* id = Screens::IdOf(*QELDirector::o().runningScene());
  return id ? std::string(id->name) : "";
}

void Journey::UntilScreen(const AnyScreenId& id, double seconds) {
  if (!WaitFor([&] { return Screens::IsOnTop(id) && Screens::View(id)->onStage(); }, seconds)) {
    throw DriverError(fmt::format("{} did not come to the top", id.name));
  }
  AfterAction();
}

std::string Journey::TextOf(std::string_view target) {
  return Require(target).text;
}

std::string Journey::PageOf(std::string_view target, const std::string& controller) {
  const inspect::Shown shown = Require(target);
  if (!shown.pages.contains(controller)) throw DriverError(fmt::format("{} has no {}", target, controller));
  return shown.pages.at(controller);
}

void Journey::ScrollUntil(std::string_view list, std::string_view target) {
  for (int drags = 0; !Find(target); ++drags) {
    if (drags == 60) throw DriverError(fmt::format("{} is not in {}", target, list));
    const ui::Rect view = Require(list).visible;
    const bool sideways = view.width > 2.5 * view.height;
    Drag(list, sideways ? -0.45 * view.width : 0, sideways ? 0 : -0.45 * view.height);
  }
  BeforeAction(target);
}

const int& Journey::Count(const char* event) {
  int& count = _counts[event];
  CEventBus::o().AddEventListener(event, Bind([&count] { ++count; }));
  return count;
}

void Journey::NoteEvents(EventDispatcher& source, std::initializer_list<const char*> types,
                         std::vector<std::string>& into) {
  for (const char* type : types) {
    source.AddEventListener(type, Bind([&into](const EventContext& event) {
                              const std::string* text = event.DataIf<std::string>();
                              into.push_back(std::string(event.type) + (text ? " " + *text : ""));
                            }));
  }
}

void Journey::Shot(std::string_view name) {
  const std::string owner = Claim(std::string(name), true);
  if (!owner.starts_with(CurrentTest() + " ")) {
    ADD_FAILURE() << "build/shots/" << name << ".png is saved by " << owner
                  << " too; give each shot a name of its own";
    return;
  }
  SaveShot(name);
}

void Journey::SaveShot(std::string_view name, bool save) {
  Settle();
  for (const inspect::Shown& shown : inspect::Tree()) {
    EXPECT_FALSE(shown.hasClickHandler && (shown.rect.width <= 0 || shown.rect.height <= 0))
        << shown.path << " has a click handler but no size";
  }
  if (!save) return;
  // Journeys run side by side and pass the same screens, so a file is moved into place whole.
  const std::string folder = ShotsFolder();
  const std::string draft = fmt::format("{}/.{}.png", folder, getpid());
  EXPECT_TRUE(io::MakeFolders(folder) && inspect::SaveScreenshot(draft) &&
              io::MoveFile(draft, fmt::format("{}/{}.png", folder, name)));
}

sim::Simulator& Journey::sim() {
  return _app->simulator();
}

JsonObject Journey::Sim(std::string_view command) {
  JsonObject answer = sim().Command(SplitWords(command));
  EXPECT_TRUE(json::Bool(answer, "ok")) << command << ": " << json::Text(answer, "error");
  if (_started) AfterAction();
  return answer;
}

void Journey::BeforeAction(std::string_view target) {
  VisitNewScreens();
  if (target.empty() || !WaitFor([&] { return Find(target).has_value(); })) return;
  Settle();
  if (const auto found = Find(target)) inspect::Reveal(*found);
  Frame();
}

void Journey::AfterAction() {
  // Twice, since a screen may send its request only once it has slid in.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kRoundTripFrames; ++i) Frame();
    Settle();
  }
  VisitNewScreens();
}

void Journey::OnLog(LogLevel level, const std::string& line) {
  _log.push_back(line);
  const auto allows = [&](const std::string& part) { return text::Contains(line, part); };
  if (level != LogLevel::Debug && std::ranges::none_of(_allowed, allows)) {
    ADD_FAILURE() << "unexpected in the log: " << line;
  }
}

void Journey::VisitNewScreens() {
  for (const AnyScreenId* id : AnyScreenId::All()) {
    if (!Screens::IsOnTop(*id) || !Screens::View(*id)->onStage() || !_visited.insert(id).second) continue;
    // The screen is checked all the same.
    SaveShot(id->name, Claim(std::string(id->name), false).starts_with(CurrentTest() + " "));
  }
}

std::string Journey::Describe() {
  std::string shown = Top() + " shows";
  for (const inspect::Shown& node : inspect::Tree()) {
    if (!node.text.empty())
      shown += fmt::format(" {}={}", node.path.substr(node.path.rfind('/') + 1), node.text);
  }
  return shown;
}

Json operator""_json(const char* text, std::size_t size) {
  return json::Parse({text, size}).value();
}

}  // namespace domovane
