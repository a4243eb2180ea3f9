#pragma once
// One run of the activity model over a chart's columns without drawing anything: the same
// column scan and smoothing the chart drives, on the same clock, for the commands that report
// the model's results as text or data.

#include <ctime>
#include <vector>

#include "chart/activity_curve.h"
#include "pc/zone_clock.h"

namespace forecast {

/// The curve height the reports are made for: the 480-line chart, the program's usual screen.
int reportCurveHeight();

/// What one model run leaves: the smoothed, scaled curve, the peaks it added and where its
/// column 1 lies in time.
struct ModelRun {
  chart::ActivityCurve curve{};  // pixels above the baseline of a chart of curveHeight
  std::vector<chart::PeakRecord> peaks;
  std::time_t chartStart = 0;  // the instant of column 1
  int curveHeight = 0;
  int seasonDay = 0;    // the species ranking's day, from the last column's clock
  pc::ZoneClock clock;  // the clock the columns were read on
};

/// The broken-down local time of the instant on the clock (the C library's own for the
/// process's clock).
std::tm localTm(const pc::ZoneClock& zone, std::time_t instant);

/// Scans columns 1..638 of a chart whose column 1 shows chartStart, with the clock (by default
/// the local clock of the process's time zone, as the chart does), and smooths and scales the
/// curve to curveHeight.
ModelRun runModel(const chart::ChartDays& days, std::time_t chartStart, int curveHeight,
                  const pc::ZoneClock& clock = {});

}  // namespace forecast
