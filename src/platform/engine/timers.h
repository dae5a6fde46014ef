// Work for later frames: timers on the engine's clock, and the queue through which results reach the main
// thread.
#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "base/singleton.h"

namespace domovane {

// A callback is its timer's identity: adding one that is scheduled restarts it with the new values.
class Timers : public Singleton<Timers> {
 public:
  static constexpr double kNextFrame = 0.001;

  // Calls back in the first frame after each `interval` seconds, `repeat` times; 0 or less is without end.
  void Add(double interval, int repeat, Callback<> callback);
  void AddFrame(Callback<> callback) { Add(0, 0, std::move(callback)); }
  void Remove(const Callback<>& callback);
  bool Exists(const Callback<>& callback) const;

  // Runs what is due. Once a frame, by the engine.
  void Tick();
  // The seconds on the clock until the next timer falls due: 0 or less when one is due now, and a very large
  // number when there is none. An idle loop sleeps that long.
  double SecondsToNext() const;

 private:
  struct Timer;
  std::vector<std::shared_ptr<Timer>> _timers;
};

class FrameQueue : public Singleton<FrameQueue> {
  struct Shared;

 public:
  // Posts from any thread, and may outlive the queue. A post into an empty queue calls the waker, so that a
  // loop that sleeps between frames comes round for it.
  class Poster {
   public:
    void Post(Callback<> callback) const;

   private:
    friend FrameQueue;
    std::shared_ptr<Shared> _shared;
  };

  FrameQueue();

  // Runs `callback` in the next frame, after those posted before it.
  void Post(Callback<> callback) { _poster.Post(std::move(callback)); }
  Poster poster() const { return _poster; }
  bool empty() const;
  // Set by the event loop, and called on the posting thread.
  static void SetWaker(void (*wake)());

  // Runs what was posted before this call. Once a frame, by the engine.
  void Drain();

 private:
  Poster _poster;
};

}  // namespace domovane
