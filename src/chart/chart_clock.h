#pragma once
// The chart's clock: local standard midnight of the chosen day, column 1 eight hours before it,
// and 6 minutes a column.

#include <ctime>

#include "astro/chart_time_base.h"

namespace chart {

using astro::ChartTimeBase;
using astro::chartTimeBase;

/// The instant column x shows when column 1 shows chartStart.
inline std::time_t columnInstant(std::time_t chartStart, int x) {
  return chartStart + static_cast<std::time_t>(x - 1) * 360;
}
inline std::time_t columnInstant(const ChartTimeBase& base, int x) {
  return columnInstant(base.chartStart, x);
}

}  // namespace chart
