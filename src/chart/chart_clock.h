#pragma once
// The chart's clock: the instant of each column and its local clock time.

#include <ctime>

namespace chart {

struct ChartTimeBase {
  std::time_t midnight = 0;    // local standard midnight at the start of the chosen day
  std::time_t chartStart = 0;  // the instant of column 1, eight hours earlier
};

// month 0..11, day 1..31 of the forecast year.
ChartTimeBase chartTimeBase(int month, int day);

inline std::time_t columnInstant(const ChartTimeBase& base, int x) {
  return base.chartStart + static_cast<std::time_t>(x - 1) * 360;
}

}  // namespace chart
