/*
 * Keeps two lists of callbacks that the engine works through once a frame: timers, run by Tick()
 * as the clock passes their due times, and posted callbacks, run by Drain(). Adding or removing a
 * timer only marks old entries as ended, and Tick() sweeps them out after its walk. Posts may come
 * from other threads, so a mutex guards their list, and the callbacks run outside it.
 */
#include "platform/engine/timers.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>

#include "base/log.h"
#include "platform/engine/clock.h"

namespace domovane {
namespace {

// Six frames of 1/60 s must count as 0.1 s.
constexpr double kRounding = 1e-6;

// Atomic, since a posting thread may read it while SetWaker() stores another.
std::atomic<void (*)()> waker = nullptr;

}  // namespace

struct Timers::Timer {
  Callback<> callback;
  double interval;
  double due;
  int callsLeft;
  std::uint64_t addedInFrame;
  bool ended = false;
};

void Timers::Add(double interval, int repeat, Callback<> callback) {
  if (!callback) return;
  const Clock& clock = Clock::o();
  Timer added{std::move(callback), interval, clock.Now() + interval, std::max(repeat, 0), clock.frame()};
  for (const auto& timer : _timers) {
    if (timer->ended || timer->callback != added.callback) continue;
    // A call that waits only for the next frame keeps its turn, or asking in every frame would starve it.
    if (interval <= kNextFrame && timer->interval <= kNextFrame && timer->callback) {
      added.due = timer->due;
      added.addedInFrame = timer->addedInFrame;
    }
    timer->ended = true;
  }
  _timers.push_back(std::make_shared<Timer>(std::move(added)));
}

// Only marks the entry, as the call may come from a callback while Tick() walks the list.
void Timers::Remove(const Callback<>& callback) {
  for (const auto& timer : _timers) timer->ended |= timer->callback == callback;
}

bool Timers::Exists(const Callback<>& callback) const {
  return std::ranges::any_of(_timers, [&](const auto& timer) {
    return !timer->ended && timer->callback && timer->callback == callback;
  });
}

void Timers::Tick() {
  const Clock& clock = Clock::o();
  // By index: a callback may add timers.
  for (std::size_t i = 0; i < _timers.size(); ++i) {
    // The timer lives behind a pointer, so this reference holds even when a callback's Add() makes
    // the vector grow.
    Timer& timer = *_timers[i];
    // A one-shot that adds itself again from its own call carries this frame's number, and so
    // waits for a later frame even with an interval of 0.
    if (timer.ended || timer.addedInFrame == clock.frame() || timer.due > clock.Now() + kRounding) continue;
    // Counted from the due time, not from now, to keep the rhythm: a 0.1 s timer due at 1.0 and
    // run at 1.01 is next due at 1.1, but run at 1.35, at 1.45.
    timer.due += timer.interval;
    // A stalled frame skips the calls it missed.
    if (timer.due <= clock.Now()) timer.due = clock.Now() + timer.interval;
    // A count that starts at 0 is never touched, and so has no end. The last call is marked before
    // it runs, so Exists() is already false inside it.
    if (timer.callsLeft > 0) timer.ended = --timer.callsLeft == 0;
    Guarded(timer.callback);
  }
  // Destroying a callback's captures may touch timers, so they go only once the list is whole again.
  const auto live = [](const auto& timer) { return !timer->ended && timer->callback; };
  if (std::ranges::all_of(_timers, live)) return;
  // The copy keeps the ended timers alive through the erasure and lets them go on return.
  const auto before = _timers;
  std::erase_if(_timers, std::not_fn(live));
}

double Timers::SecondsToNext() const {
  const Clock& clock = Clock::o();
  double next = std::numeric_limits<double>::max();
  for (const auto& timer : _timers) {
    if (!timer->ended && timer->callback) next = std::min(next, timer->due - clock.Now());
  }
  return next;
}

struct FrameQueue::Shared {
  std::mutex mutex;
  std::vector<Callback<>> posted;
};

void FrameQueue::Poster::Post(Callback<> callback) const {
  bool first = false;
  {
    const std::scoped_lock lock(_shared->mutex);
    first = _shared->posted.empty();
    _shared->posted.push_back(std::move(callback));
  }
  if (!first) return;
  // Called with the mutex released, so that a waker may look at the queue without a deadlock.
  if (void (*wake)() = waker.load()) wake();
}

FrameQueue::FrameQueue() {
  _poster._shared = std::make_shared<Shared>();
}

void FrameQueue::SetWaker(void (*wake)()) {
  waker = wake;
}

bool FrameQueue::empty() const {
  const std::scoped_lock lock(_poster._shared->mutex);
  return _poster._shared->posted.empty();
}

void FrameQueue::Drain() {
  std::vector<Callback<>> posted;
  {
    const std::scoped_lock lock(_poster._shared->mutex);
    // Taken out in one swap, so callbacks may post while they run; what they post waits for the
    // next Drain().
    posted.swap(_poster._shared->posted);
  }
  for (const Callback<>& callback : posted) Guarded(callback);
}

}  // namespace domovane
