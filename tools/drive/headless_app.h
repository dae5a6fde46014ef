// The whole app on the simulator, with no window: what the driver, the tests and the benchmark run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sim/simulator.h"

namespace domovane {

class HeadlessApp {
 public:
  // Makes the simulator on the data folder, drawing by chance from `seed`. The app is not started yet.
  explicit HeadlessApp(const std::string& dataDir, std::uint32_t seed = 1);
  ~HeadlessApp();

  // The options must have been applied. Returns whether the simulated cloud is the app's server.
  bool Start();
  // Quits the app as a user would, and forgets all its state but the data folder. The simulator runs on.
  void Stop();

  sim::Simulator& simulator() { return *_simulator; }

 private:
  std::unique_ptr<sim::Simulator> _simulator;
};

}  // namespace domovane
