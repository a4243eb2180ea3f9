#pragma once
// Gregorian calendar arithmetic, each a pure function of the year: month lengths, days before
// a date, the weekday, and the instant of a local standard midnight.

#include <array>
#include <ctime>

namespace state {

/// True for a Gregorian leap year (divisible by 4 and not by 100, or divisible by 400).
constexpr bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Days in month0 (0 = January .. 11 = December) of the year; 0 for a month outside 0..11.
constexpr int monthLength(int year, int month0) {
  constexpr std::array<int, 12> kCommon = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month0 < 0 || month0 > 11) return 0;
  if (month0 == 1 && isLeapYear(year)) return 29;
  return kCommon[static_cast<std::size_t>(month0)];
}

/// The twelve month lengths of the year.
constexpr std::array<int, 12> monthLengths(int year) {
  std::array<int, 12> lengths{};
  for (int m = 0; m < 12; ++m) lengths[static_cast<std::size_t>(m)] = monthLength(year, m);
  return lengths;
}

/// Days of the year before the 1st of month0 (0..11): 0 for January, 59 or 60 for March.
constexpr int daysBeforeMonth(int year, int month0) {
  int days = 0;
  for (int m = 0; m < month0 && m < 12; ++m) days += monthLength(year, m);
  return days;
}

/// Days from 1 January 1970 to the date (negative before it). The day is not checked against
/// the month's length: day 0 is the last day of the month before, day 32 runs into the next.
constexpr long daysSinceEpoch(int year, int month0, int day) {
  // Days from 1970-01-01 to 1 January of the year, counted through the leap days since 1 AD.
  const auto leapDaysBefore = [](long y) { return y / 4 - y / 100 + y / 400; };
  const long y = year - 1;
  const long toYear = 365L * (year - 1970) + leapDaysBefore(y) - leapDaysBefore(1969);
  return toYear + daysBeforeMonth(year, month0) + day - 1;
}

/// The weekday of the date, 0 = Sunday .. 6 = Saturday.
constexpr int weekday(int year, int month0, int day) {
  const long w = (daysSinceEpoch(year, month0, day) + 4) % 7;  // 1970-01-01 was a Thursday
  return static_cast<int>(w < 0 ? w + 7 : w);
}

/// The instant at which the date begins in local standard time, for a zone secondsWest
/// seconds west of UTC (21600 for US Central). Daylight saving time is not applied.
constexpr std::time_t localStandardMidnight(int year, int month0, int day, long secondsWest) {
  return static_cast<std::time_t>(daysSinceEpoch(year, month0, day)) * 86400 + secondsWest;
}

}  // namespace state
