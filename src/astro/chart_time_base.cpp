/*
 * Counts seconds from the start of 1990 through whole years, the zone's standard offset and the
 * days before the chosen one, giving local midnight and the instant eight hours earlier.
 */
#include "astro/chart_time_base.h"

#include <array>

#include "pc/clock.h"
#include "shell/app_state.h"

namespace astro {

namespace {

constexpr std::time_t kSecondsPerDay = 86400;
constexpr std::time_t kJanuary1990 = 631152000;  // 1990-01-01 00:00 UTC
constexpr std::array<int, 12> kDaysBeforeMonth = {0,   31,  59,  90,  120, 151,
                                                  181, 212, 243, 273, 304, 334};

}  // namespace

ChartTimeBase chartTimeBase(int month, int day) {
  std::time_t t = kJanuary1990;
  for (int year = 1990; year < shell::FORECAST_YEAR; ++year) {
    t += (shell::isLeapYear(year) ? 366 : 365) * kSecondsPerDay;
  }
  t += pc::standardSecondsWest();
  const int m = month < 0 ? 0 : (month > 11 ? 11 : month);
  t += (kDaysBeforeMonth[static_cast<std::size_t>(m)] + day - 1) * kSecondsPerDay;
  // The month table is for a common year, so March onward needs the leap day: March 1 is 59 days
  // in, then 60.
  if (shell::isLeapYear(shell::FORECAST_YEAR) && m >= 2) t += kSecondsPerDay;
  return {t, t - 8 * 3600};
}

}  // namespace astro
