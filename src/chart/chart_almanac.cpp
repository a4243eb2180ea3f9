/*
 * Runs the almanac and hands its results to the chart; dayEvents is read only after computeAlmanac
 * has finished.
 */
#include "chart/chart_almanac.h"

#include "astro/almanac.h"
#include "astro/clock_text.h"

namespace chart {

void chartAlmanac(ChartDays& days, std::time_t chartStart, const std::function<void()>& progress) {
  astro::computeAlmanac(chartStart, progress);
  days = astro::dayEvents();
}

std::string clockText(double hours) {
  return astro::formatClockTime(hours);
}

}  // namespace chart
