#include "astro/day_numbers.h"

#include <cmath>
#include <limits>

namespace astro {

std::int32_t truncToInt32(double x) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(x)) return 0;
  if (x <= kLow) return std::numeric_limits<std::int32_t>::min();
  if (x >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(x);
}

double dayNumberFromDate(std::int16_t month, double day, std::int16_t year) {
  std::int32_t y = year < 0 ? year + 1 : year;
  std::int32_t m = month;
  if (month < 3) {
    m = month + 12;
    y = y - 1;
  }
  // The switch is decided on the date as given, not on the shifted year and month.
  const bool julian =
      year < 1582 || (year == 1582 && month < 10) || (year == 1582 && month == 10 && day < 15.0);
  std::int32_t b = 0;
  if (!julian) {
    const std::int32_t a = y / 100;
    b = 2 - a + a / 4;
  }
  const std::int32_t yd = y < 0 ? truncToInt32(365.25 * y - 0.75) : truncToInt32(365.25 * y);
  const std::int32_t md = truncToInt32(30.6001 * (m + 1));
  return static_cast<double>(b + (yd - 694025) + md) + day - 0.5;
}

CalendarDate dateFromDayNumber(double x) {
  const double t = x + 0.5;
  double i = std::floor(t);
  double f = t - i;
  if (f == 1.0) {
    f = 0.0;
    i = i + 1.0;
  }
  if (i > -115860.0) {
    const double a = std::floor(i / 36524.25 + 0.9983573) + 14.0;
    i = i + 1.0 + a - std::floor(a / 4.0);
  }
  const double b = std::floor(i / 365.25 + 0.802601);
  const double k = i - std::floor(365.25 * b + 0.750001) + 416.0;
  const double g = std::floor(k / 30.6001);
  CalendarDate date;
  date.month = static_cast<std::int16_t>(truncToInt32(g - 1.0));
  date.day = k - std::floor(30.6001 * g) + f;
  date.year = static_cast<std::int16_t>(truncToInt32(b + 1899.0));
  if (g > 13.5) date.month = static_cast<std::int16_t>(truncToInt32(g - 13.0));
  if (date.month < 2.5) date.year = static_cast<std::int16_t>(truncToInt32(b + 1900.0));
  if (date.year < 1) date.year = static_cast<std::int16_t>(date.year - 1);
  return date;
}

double startOfDay(double x) {
  return std::floor(x - 0.5) + 0.5;
}

double hoursIntoDay(double x) {
  return (x - startOfDay(x)) * 24.0;
}

void wrapToRange(double& value, double range) {
  // A value that is not finite would never come into range, and one very far out would take
  // millions of steps (or none, once a step no longer changes it): reduce those at once.
  if (!std::isfinite(value) || !(range > 0.0)) return;
  if (std::fabs(value) > range * 1e6) value = std::fmod(value, range);
  while (value < 0.0) value += range;
  while (value >= range) value -= range;
}

double fractionOfTurn(double x) {
  return x - std::trunc(x);
}

}  // namespace astro
