/*
 * Finds the chart's time base by adding up whole days from 1990 to standard midnight of the chosen
 * day.
 */
#include "chart/chart_clock.h"

#include <array>

#include "pc/clock.h"
#include "shell/app_state.h"

namespace chart {

ChartTimeBase chartTimeBase(int month, int day) {
  constexpr std::array<int, 12> kDaysBefore = {0,   31,  59,  90,  120, 151,
                                               181, 212, 243, 273, 304, 334};
  long long t = 631152000;  // 1990-01-01 00:00 UTC
  for (int year = 1990; year < shell::FORECAST_YEAR; ++year)
    t += (shell::isLeapYear(year) ? 366 : 365) * 86400LL;
  t += pc::standardSecondsWest();
  t += (kDaysBefore[static_cast<std::size_t>(month)] + day - 1) * 86400LL;
  // The table holds common-year days and month counts from 0, so the leap day has passed only from
  // month 2, March.
  if (shell::isLeapYear(shell::FORECAST_YEAR) && month >= 2) t += 86400;
  ChartTimeBase base;
  base.midnight = static_cast<std::time_t>(t);
  base.chartStart = base.midnight - 28800;
  return base;
}

}  // namespace chart
