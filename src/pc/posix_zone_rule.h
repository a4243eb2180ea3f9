#pragma once
// A time zone written as a POSIX TZ rule ("EST5EDT,M3.2.0,M11.1.0", "<+0530>-5:30"): its
// standard and daylight-saving offsets and the yearly dates of the changes between them.

#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

namespace pc {

/// One day of the year a rule changes the clock on, and the local time of the change.
struct RuleDate {
  enum class Kind { JulianNoLeap, ZeroBased, MonthWeekDay };
  Kind kind = Kind::MonthWeekDay;
  int day = 0;         ///< JulianNoLeap 1..365, ZeroBased 0..365
  int month = 1;       ///< MonthWeekDay: 1..12
  int week = 1;        ///< MonthWeekDay: 1..5 (5 = the last)
  int weekday = 0;     ///< MonthWeekDay: 0 = Sunday
  int seconds = 7200;  ///< the local time of the change (the clock in force before it)
};

/// A parsed rule. Offsets are seconds east of UTC (the rule's own text counts west).
struct PosixZoneRule {
  int standardEast = 0;
  bool daylightSaving = false;
  int daylightEast = 0;
  RuleDate start;  ///< to daylight-saving time
  RuleDate end;    ///< back to standard time
};

/// The rule the text states, or nothing when it is not one. A daylight-saving name without
/// dates changes on the second Sunday of March and the first Sunday of November at 02:00.
std::optional<PosixZoneRule> parsePosixZoneRule(std::string_view text);

/// One change of a clock: from `at` on, the clock is `offsetEast` seconds ahead of UTC.
struct ZoneChange {
  std::time_t at = 0;
  int offsetEast = 0;
  bool daylightSaving = false;
};

/// The rule's changes of the years first..last, in time order.
std::vector<ZoneChange> ruleChanges(const PosixZoneRule& rule, int firstYear, int lastYear);

/// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
long daysFromCivil(long year, int month, int day);

/// The Gregorian date of a count of days since 1970-01-01.
struct CivilDate {
  long year = 1970;
  int month = 1;
  int day = 1;
};
CivilDate civilFromDays(long days);

}  // namespace pc
