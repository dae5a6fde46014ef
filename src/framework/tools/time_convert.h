// Between the server's time stamps, which are milliseconds since the Unix epoch, and wall-clock times.
#pragma once

#include <cstdint>
#include <functional>

#include "base/date_time.h"

namespace domovane {

struct TimeConvert {
  static DateTime GetTime(std::int64_t timeStamp) { return DateTime::FromUnixMillis(timeStamp); }
  static std::int64_t GetTimeStamp(DateTime time) { return time.unixMillis(); }

  // The time by the server's clock; by the phone's until a server clock is set.
  static DateTime Now();
  static void SetServerClock(std::function<DateTime()> now);

  // A day time counts milliseconds from midnight. Today is the phone's.
  static DateTime GetTimeByDayTime(int dayTime);
  static int GetDayTimeByTime(DateTime time) { return time.millisOfDay(); }
};

}  // namespace domovane
