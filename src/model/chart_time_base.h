#pragma once
// The chart's clock: local standard midnight of the chosen day, column 1 eight hours before it,
// and 6 minutes a column.

#include <ctime>

namespace model {

/// The two instants a chart is drawn from.
struct ChartTimeBase {
  std::time_t midnight = 0;    ///< local midnight (standard time) at the start of the chosen day
  std::time_t chartStart = 0;  ///< midnight - 8 h: the instant of column 1, given to the almanac
};

/// The time base of month (0..11, clamped) and day (1..31) of the year, in the local time
/// zone's standard time.
ChartTimeBase chartTimeBase(int year, int month, int day);

/// The instant column x (1..638) shows: 6 minutes a column from chartStart.
inline std::time_t columnInstant(std::time_t chartStart, int x) {
  return chartStart + static_cast<std::time_t>(x - 1) * 360;
}
inline std::time_t columnInstant(const ChartTimeBase& base, int x) {
  return columnInstant(base.chartStart, x);
}

}  // namespace model
