#pragma once
// Day numbers: instants as double-precision days of Universal Time since 1899 December 31,
// 12 h UT (Julian Date - 2415020.0). Calendar dates before 1582 October 15 are Julian, later
// ones Gregorian; years before 1 count -1, -2, ... (there is no year 0).

#include <cstdint>

namespace astro {

struct CalendarDate {
  std::int16_t month = 1;  // 1..12
  double day = 1.0;        // day of the month; the fraction is the time of day
  std::int16_t year = 1900;
};

// Day 0.0 is the last day of the previous month at 0 h; impossible dates (1582 October
// 5..14, February 30) follow the same rule.
double dayNumberFromDate(std::int16_t month, double day, std::int16_t year);
CalendarDate dateFromDayNumber(double dayNumber);

// 0 h UT of the UT date containing x.
double startOfDay(double x);
// UT hours of x.
double hoursIntoDay(double x);
// Brings value into [0, range) by whole ranges.
void wrapToRange(double& value, double range);
// x - trunc(x): negative for negative x; callers do not wrap it.
double fractionOfTurn(double x);
// Truncation toward zero into a 32-bit integer; values outside its range saturate.
std::int32_t truncToInt32(double x);

}  // namespace astro
