/*
 * Runs the app on a temporary data folder and drives it through calls inherited from Driver. The
 * constructor leaves a started, settled app; SignIn then takes it to the main screen, from which
 * GoHome and TapRow navigate. The timing methods step the application and draw through the one
 * meter, so their milliseconds cover both.
 */
#include "bench/session.h"

#include <fmt/core.h>

#include <cstdlib>

#include "app/options.h"
#include "framework/core/screens.h"
#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "navigation/home.h"
#include "platform/engine/application.h"
#include "platform/io/files.h"
#include "tools/drive/headless_app.h"

namespace domovane::bench {

bool Showing(const AnyScreenId& id) {
  return Screens::IsOnTop(id) && Screens::View(id)->onStage();
}

Session::Session(const std::function<void(sim::Simulator&)>& prepare)
    : Driver(Pace::Stepped),
      _dataDir(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
               "/domovane-bench-XXXXXX") {
  // mkdtemp replaces the X's in place, so from here on the string names the real folder.
  if (!mkdtemp(_dataDir.data())) throw std::runtime_error("cannot make " + _dataDir);
  Singletons::Reset();
  _app = std::make_unique<HeadlessApp>(_dataDir);
  if (prepare) prepare(_app->simulator());
  Options{.dataDir = _dataDir, .settings = {{"CHANNEL_NAME", "official"}}}.Apply();
  _app->Start();
  _meter = std::make_unique<FrameMeter>();
  Settle();
}

Session::~Session() {
  // Reverse order of creation, with the folder removed only once the app that was given it is
  // gone.
  _meter.reset();
  _app.reset();
  io::Remove(_dataDir);
}

sim::Simulator& Session::sim() {
  return _app->simulator();
}

void Session::SignIn() {
  Type("mobileText", sim::demo::kMobile);
  Type("passwordText", sim::demo::kPassword);
  Tap("loginButton");
  if (!WaitFor([] { return Showing(screen::CModuleMainIndex); }, 30))
    throw DriverError("the login did not end");
  Wait(1);
  Settle();
}

void Session::GoHome(int room) {
  // Gives up after 20 steps back rather than looping forever; a negative room leaves the choice of
  // room alone.
  for (int screens = 0; screens < 20 && !Screens::IsOnTop(screen::CModuleMainIndex); ++screens) Back();
  if (!Screens::IsOnTop(screen::CModuleMainDeviceListView)) Tap("tab_1");
  if (room >= 0) TapRow("list_house", room);
  Settle();
}

void Session::TapRow(std::string_view list, int index) {
  const std::string row = fmt::format("{}/{}", list, index);
  const std::string first = fmt::format("{}/0", list);
  Until(list);
  // Back to the start, then onwards: the rows of a recycling list exist only while they are in view.
  bool fromStart = false;
  // Drags towards the start until row 0 is found or 60 drags are spent, then onwards for the rest
  // of the 120. A view 400 high moves by 180 a drag, less than half of it, so neighbouring views
  // overlap.
  for (int drags = 0; drags < 120 && !Shows(row); ++drags) {
    const ui::Rect view = Find(list)->visible;
    fromStart = fromStart || Find(first) || drags >= 60;
    const double way = fromStart ? -0.45 : 0.45;
    const bool sideways = view.width > 2.5 * view.height;
    Drag(list, sideways ? way * view.width : 0, sideways ? 0 : way * view.height);
  }
  Tap(row);
}

double Session::TimedFrame() {
  const double start = NowSeconds();
  Application::Current().Step();
  _meter->DrawNow();
  return (NowSeconds() - start) * 1000;
}

double Session::TimeUntilDrawn(const std::function<bool()>& done, double seconds) {
  const double start = NowSeconds();
  // The limit counts frames, not time: 10 seconds allow 600 frames, however quickly they run.
  for (int frames = 0; frames < seconds * 60; ++frames) {
    Application::Current().Step();
    const bool ready = done();
    _meter->DrawNow();
    if (ready) return (NowSeconds() - start) * 1000;
  }
  return -1;
}

}  // namespace domovane::bench
