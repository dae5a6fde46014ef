// The process's window, event loop and frame.
#pragma once

#include <memory>
#include <string>

#include "base/callback.h"

namespace domovane {

// One to a process, made before anything that draws or opens a socket. It
// outlives the singletons, so the app can be restarted under it.
class Application {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  struct Options {
    // No window on any screen, no sound, and nothing drawn but screenshots.
    bool headless = false;
    std::string title = "Domovane";
    // The window in pixels. By default 750 by 1334 when headless, and that
    // shape fitted to the screen otherwise.
    int width = 0;
    int height = 0;
    // The design kit's resource file. By default "../assets/kit.rcc" from the
    // program's folder.
    std::string kitFile = {};
  };

  struct Hooks {
    Callback<> frame = {};
    // Escape, the phone's back key, or "=" while no input has the focus; on the
    // key's release.
    Callback<> back = {};
    Callback<bool> focus = {};
    Callback<> resize = {};
    Callback<> quit = {};
  };

  // Whether there is a screen to open a window on.
  static bool HasDisplay();
  static bool Exists();
  static Application& Current();

  // Throws std::runtime_error when the kit cannot be read.
  explicit Application(const Options& options);
  // Resets the singletons.
  ~Application();

  void SetHooks(Hooks hooks);
  void SetFrameRate(int framesPerSecond);

  // From now on SIGINT, SIGTERM and SIGHUP quit at the next real-time frame,
  // as a closed window does, so that the quit hook can save what it must.
  void QuitOnSignals();
  // Runs frames in real time until Quit(), a closed window or a signal above.
  // Returns the exit status.
  int Run();
  // Runs frames in real time for a while, or until Quit(). Called again and
  // again, it keeps the clock with the wall, counting the time between calls.
  void RunFor(double seconds);
  // One frame, `seconds` after the last, whatever the real time: pending system
  // events, the clock, the frame queue, timers and tweens, QML animations, the
  // frame hook, layout, and freeing what was disposed.
  void Step(double seconds = kFrameSeconds);
  // Waits in real time for a system event, such as a socket's, and handles it.
  // The clock stands still.
  void WaitForEvents(double seconds);

  // Work is left for the next frame, such as messages metered into the frames: this one does not count as
  // quiet, so that the loop keeps its pace, and does not doze, until that work is done.
  void KeepPace();

  // Whether a QML animation runs. While one does, an idle loop keeps coming round at the slower pace; else
  // it sleeps until the next timer falls due, an event comes or another thread posts to the frame queue.
  bool animating() const;

  // Calls the quit hook, once, and ends Run(). SetHooks() begins a new life.
  void Quit(int status = 0);
  bool quitting() const;

 private:
  class Host;

  std::unique_ptr<Host> _host;
};

}  // namespace domovane
