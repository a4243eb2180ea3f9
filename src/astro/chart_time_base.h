#pragma once
// The chart's time base for a day of FORECAST_YEAR.

#include <ctime>

namespace astro {

struct ChartTimeBase {
  std::time_t midnight = 0;    // local midnight (standard time) at the start of the chosen day
  std::time_t chartStart = 0;  // midnight - 8 h: the instant of column 1, given to the almanac
};

// month 0..11, day 1..31 of FORECAST_YEAR; uses the local time zone's standard offset.
ChartTimeBase chartTimeBase(int month, int day);

}  // namespace astro
