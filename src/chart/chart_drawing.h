#pragma once
// Drawing one chart: header, hour marks, sun and moon bars with their times, scale, species
// panel and the activity curve, with the model computed along the column scan.

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "astro/almanac.h"
#include "chart/activity_curve.h"
#include "chart/chart_state.h"
#include "pc/zone_clock.h"
#include "state/forecast_year.h"

namespace chart {

// Fills the four chart days for a chart whose column 1 shows chartStart, calling progress
// now and then (which blinks "Working" and may throw a break request).
using AlmanacFunction = std::function<void(ChartDays& days, std::time_t chartStart,
                                           const std::function<void()>& progress)>;

/// What a chart is drawn for.
struct ChartRequest {
  std::string placeName;  ///< as stored; the title shows it as the main screen does
  astro::Observer observer;
  int year = state::FORECAST_YEAR;
  int month = 0;  ///< 0..11
  int day = 1;
  AlmanacFunction almanac;
  pc::ZoneClock clock;  ///< the clock the chart is drawn on (default: the process's TZ)
};

/// The almanac of the request's observer and date (astro::computeAlmanac).
AlmanacFunction realAlmanac(const ChartRequest& request);

/// The place and date of the program-wide selection, with the real almanac: the one place on
/// the chart's path that reads AppState.
ChartRequest currentChartRequest();

// What the key loop needs of a finished drawing.
struct ChartDrawing {
  int layoutClass = 2;
  // Entry x - 1: the clock time of column x, "%d:%2.2d".
  std::vector<std::array<char, 6>> columnTimes;
};

// Draws the whole chart (everything up to the key loop) on the active graphics screen.
ChartDrawing drawChart(ChartState& state, const ChartRequest& request);

// The moon word of chart day 1 or 2: "FULL and ", "NEW and ", then "nearest and " or
// "farthest and " against the neighbouring days.
std::string moonWord(const ChartDays& days, int day);

}  // namespace chart
