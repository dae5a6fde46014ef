// A wall-clock date and time in UTC+8, whatever the machine's own zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace domovane {

class DateTime {
 public:
  static constexpr std::int64_t kSecond = 1000;
  static constexpr std::int64_t kMinute = 60 * kSecond;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;

  // 1970-01-01 08:00:00.
  DateTime() = default;
  // A field past its range carries over: month 13 is next January, day 0 the last of the month before.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Held within the years 1 to 9999.
  static DateTime FromUnixMillis(std::int64_t millis);
  // "2024-03-09", optionally followed by " 18:30", ":15" and ".250". "/" may part the date and "T" may
  // open the time; a closing "Z" makes it UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  std::int64_t unixMillis() const { return _unixMillis; }
  int year() const;
  int month() const;
  int day() const;
  int dayOfWeek() const;  // 0 is Sunday.
  int hour() const { return millisOfDay() / kHour; }
  int minute() const { return millisOfDay() / kMinute % 60; }
  int second() const { return millisOfDay() / kSecond % 60; }
  int millisOfDay() const;

  DateTime date() const { return AddMillis(-millisOfDay()); }
  DateTime AddMillis(std::int64_t millis) const;
  DateTime AddDays(int days) const { return AddMillis(days * kDay); }

  // Replaces yyyy, MM, dd, HH, mm and ss, and their one-letter forms without the leading zero.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t _unixMillis = 0;
};

}  // namespace domovane
