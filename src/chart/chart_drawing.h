#pragma once
// Drawing one chart: header, hour marks, sun and moon bars with their times, scale, species
// panel and the activity curve, from a model run computed before.

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "astro/almanac.h"
#include "chart/chart_state.h"
#include "model/activity_curve.h"
#include "model/model_run.h"
#include "state/forecast_year.h"

namespace chart {

// Fills the four chart days for a chart whose column 1 shows chartStart, calling progress
// now and then (which blinks "Working" and may throw a break request).
using AlmanacFunction = std::function<void(model::ChartDays& days, std::time_t chartStart,
                                           const std::function<void()>& progress)>;

/// What a chart is drawn for.
struct ChartRequest {
  std::string placeName;  ///< as stored; the title shows it as the main screen does
  astro::Observer observer;
  int year = state::FORECAST_YEAR;
  int month = 0;  ///< 0..11
  int day = 1;
  AlmanacFunction almanac;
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

/// How often the "Working" word blinks while a chart is drawn: once for every step its almanac
/// and its smoothing reported while they ran, so that the screen shows the computing in the
/// order it went. A picture drawn for a file shows none.
struct WorkingBlinks {
  int almanac = 0;
  int smoothing = 0;
};

/// A chart's model, computed before it is drawn.
struct ChartModel {
  model::ModelRun run;
  WorkingBlinks blinks;
};

/// The almanac of the request's four days and the model run over the chart's columns, scaled
/// to curveHeight. progress runs at every step of the almanac and of the smoothing (it may
/// throw a break request); the steps are counted in the result's blinks.
ChartModel computeChartModel(const ChartRequest& request, int curveHeight,
                             const std::function<void()>& progress);

/// Draws the whole chart of a finished model run (everything up to the key loop) on the
/// active graphics screen, blinking "Working" as blinks says.
ChartDrawing drawChart(ChartState& state, const ChartRequest& request, const model::ModelRun& run,
                       WorkingBlinks blinks = {});

/// The interactive chart's drawing: unless the state asks for a redraw, computes the model for
/// the screen (checking for a break request at every step) and keeps it in the state; then
/// draws the state's run.
ChartDrawing computeAndDrawChart(ChartState& state, const ChartRequest& request);

// The moon word of chart day 1 or 2: "FULL and ", "NEW and ", then "nearest and " or
// "farthest and " against the neighbouring days.
std::string moonWord(const model::ChartDays& days, int day);

}  // namespace chart
