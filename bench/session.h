// The app in this process, headless against its simulator, run frame by frame as fast as it will go.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bench/meter.h"
#include "framework/core/screens.h"
#include "sim/simulator.h"
#include "tools/drive/driver.h"

namespace domovane {
class HeadlessApp;
}

namespace domovane::bench {

class Session : public Driver {
 public:
  // `prepare` sees the simulator before the app starts.
  explicit Session(const std::function<void(sim::Simulator&)>& prepare = {});
  ~Session() override;

  void SignIn();
  // Back to the home's device list, with room `room` chosen.
  void GoHome(int room = -1);
  // Taps a row of a list, dragging it into view first.
  void TapRow(std::string_view list, int index);

  // One frame, drawn at once; gives the milliseconds it took.
  double TimedFrame();
  // Frames until `done` holds after a frame that was drawn; gives the milliseconds from now, or a
  // negative number when `seconds` of frames pass first.
  double TimeUntilDrawn(const std::function<bool()>& done, double seconds = 10);

  sim::Simulator& sim();
  FrameMeter& meter() { return *_meter; }

 private:
  std::string _dataDir;
  std::unique_ptr<HeadlessApp> _app;
  std::unique_ptr<FrameMeter> _meter;
};

bool Showing(const AnyScreenId& id);

}  // namespace domovane::bench
