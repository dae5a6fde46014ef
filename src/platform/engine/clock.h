// The one clock behind timers, tweens, time-outs and animations. It moves only when a frame advances it.
#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "base/singleton.h"

namespace domovane {

class Clock : public Singleton<Clock> {
 public:
  Clock() { FollowSystemTime(); }

  // Seconds since the start; never goes back.
  double Now() const { return _now; }
  std::uint64_t frame() const { return _frame; }

  // The phone's own date and time.
  std::int64_t UnixMillis() const;
  DateTime WallTime() const { return DateTime::FromUnixMillis(UnixMillis()); }

  // Begins a frame, `seconds` after the last.
  void Advance(double seconds);
  // Moves time on without a frame: an idle loop that slept catches up before it handles what woke it.
  void CatchUp(double seconds) { _now += seconds; }
  void SetUnixMillis(std::int64_t millis);
  // The real-time loop calls this each frame, so that the date survives a suspend.
  void FollowSystemTime();

 private:
  double _now = 0;
  std::uint64_t _frame = 0;
  std::int64_t _unixMillisAtStart = 0;
};

}  // namespace domovane
