/*
 * Keeps the date as an offset from the frame-driven seconds, so that setting the date moves no
 * timer.
 */
#include "platform/engine/clock.h"

#include <chrono>
#include <cmath>

namespace domovane {

std::int64_t Clock::UnixMillis() const {
  return _unixMillisAtStart + std::llround(_now * 1000);
}

void Clock::Advance(double seconds) {
  _now += seconds;
  ++_frame;
}

void Clock::SetUnixMillis(std::int64_t millis) {
  // With the date at 5000 and 7000 asked for, the offset grows by 2000.
  _unixMillisAtStart += millis - UnixMillis();
}

void Clock::FollowSystemTime() {
  using namespace std::chrono;
  SetUnixMillis(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace domovane
