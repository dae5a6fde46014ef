// What the benchmark reads of the process and of the window: frames as they are drawn, time, memory, CPU.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace domovane::bench {

// Monotonic, shared by every process of the machine, so a child's moment can be set against its parent's.
double NowSeconds();
double CpuSeconds();
// Of this process, in MiB: what it holds now, and the most it ever held.
double ResidentMiB();
double PeakResidentMiB();
// What the heap holds in use, in MiB, free heap left out.
double HeapInUseMiB();
// Gives unused heap back to the system, so that two readings of ResidentMiB compare what is kept.
void TrimHeap();
// Collects the garbage of the QML engine's JavaScript heap, which otherwise waits for the engine's own time.
void CollectScriptHeap();

// Watches the one window of the process.
class FrameMeter {
 public:
  FrameMeter();
  ~FrameMeter();

  // How many frames were drawn and shown since the meter was made.
  std::uint64_t shown() const;
  // Draws what changed now, instead of at the window system's next tick; true when a frame was shown.
  bool DrawNow();
  // Calls `each` after every frame that is shown.
  void OnShown(std::function<void()> each);

 private:
  struct Hooks;
  std::unique_ptr<Hooks> _hooks;
};

// The value below which `share` of the samples lie.
double Percentile(std::vector<double> samples, double share);
double Median(std::vector<double> samples);

}  // namespace domovane::bench
