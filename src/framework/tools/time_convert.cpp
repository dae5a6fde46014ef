/*
 * Reads the current time through a replaceable hook and falls back to the wall clock while none is
 * set.
 */
#include "framework/tools/time_convert.h"

#include "base/singleton.h"
#include "platform/engine/clock.h"

namespace domovane {
namespace {

struct ServerClockHook : Singleton<ServerClockHook> {
  std::function<DateTime()> now;
};

}  // namespace

DateTime TimeConvert::Now() {
  const auto& now = ServerClockHook::o().now;
  return now ? now() : Clock::o().WallTime();
}

void TimeConvert::SetServerClock(std::function<DateTime()> now) {
  ServerClockHook::o().now = std::move(now);
}

// For example, 5400000 gives 01:30 today.
DateTime TimeConvert::GetTimeByDayTime(int dayTime) {
  return Clock::o().WallTime().date().AddMillis(dayTime);
}

}  // namespace domovane
