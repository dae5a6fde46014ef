/*
 * Converts between milliseconds since the Unix epoch and calendar fields in UTC+8. The stored
 * count stays in UTC: the constructor subtracts the zone offset, and the readers add it back
 * before splitting off the day. New values pass through FromUnixMillis, which clamps them to the
 * supported years. Parse rejects fields out of range, while the constructor carries them over.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace domovane {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kZoneOffset = 8 * DateTime::kHour;
constexpr std::int64_t kEarliest = -62'135'596'800'000 - kZoneOffset;
constexpr std::int64_t kLatest = 253'402'300'799'999 - kZoneOffset;

chrono::sys_days DayOf(std::int64_t unixMillis) {
  // Rounding down, not towards zero, keeps moments before 1970 on their own day.
  return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(unixMillis + kZoneOffset)));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Only the month is normalised here; the day is then added as a plain count, so March with day 0
  // gives the last of February.
  const chrono::sys_days first = (chrono::year(year) / 1 + chrono::months(month - 1)) / 1;
  const std::int64_t days = first.time_since_epoch().count() + day - 1;
  *this = FromUnixMillis(days * kDay + hour * kHour + minute * kMinute + second * kSecond - kZoneOffset);
}

DateTime DateTime::FromUnixMillis(std::int64_t millis) {
  DateTime time;
  time._unixMillis = std::clamp(millis, kEarliest, kLatest);
  return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0;
  // Skipped separators do not count as fields, so a bare date yields 3 and its time stays zero.
  const int fields = std::sscanf(std::string(text).c_str(), "%4u%*1[-/]%2u%*1[-/]%2u%*1[ T]%2u:%2u:%2u.%3u",
                                 &year, &month, &day, &hour, &minute, &second, &millis);
  if (fields < 3 || year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > unsigned(DaysInMonth(year, month)) || hour > 23 || minute > 59 || second > 59 || millis > 999) {
    return std::nullopt;
  }
  // The constructor reads the fields as UTC+8, so a closing "Z" adds eight hours: 10:00Z becomes
  // 18:00.
  return DateTime(year, month, day, hour, minute, second)
      .AddMillis(millis + (text.ends_with('Z') ? kZoneOffset : 0));
}

int DateTime::DaysInMonth(int year, int month) {
  return DateTime(year, month + 1, 0).day();
}

int DateTime::year() const {
  return int(chrono::year_month_day(DayOf(_unixMillis)).year());
}

int DateTime::month() const {
  return unsigned(chrono::year_month_day(DayOf(_unixMillis)).month());
}

int DateTime::day() const {
  return unsigned(chrono::year_month_day(DayOf(_unixMillis)).day());
}

int DateTime::dayOfWeek() const {
  return chrono::weekday(DayOf(_unixMillis)).c_encoding();
}

int DateTime::millisOfDay() const {
  // kEarliest is a midnight in UTC+8, so the remainder is never negative, even before 1970.
  return static_cast<int>((_unixMillis - kEarliest) % kDay);
}

DateTime DateTime::AddMillis(std::int64_t millis) const {
  // Limiting the step to the whole supported span first keeps the sum from overflowing.
  return FromUnixMillis(_unixMillis + std::clamp(millis, kEarliest - kLatest, kLatest - kEarliest));
}

std::string DateTime::Format(std::string_view pattern) const {
  constexpr std::string_view kLetters = "yMdHms";
  const int fields[] = {year(), month(), day(), hour(), minute(), second()};
  std::string out;
  while (!pattern.empty()) {
    const std::size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    const std::size_t field = kLetters.find(pattern[0]);
    // The run's length is the minimum width: for March "M" gives 3 and "MM" gives 03. Other
    // characters are copied.
    out += field == kLetters.npos ? std::string(run, pattern[0]) : fmt::format("{:0{}}", fields[field], run);
    pattern.remove_prefix(run);
  }
  return out;
}

}  // namespace domovane
