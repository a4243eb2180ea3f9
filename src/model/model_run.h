#pragma once
// One run of the activity model over a chart's columns without drawing anything: the same
// column scan and smoothing the chart drives, on the same clock, for the commands that report
// the model's results as text or data.

#include <ctime>
#include <functional>
#include <vector>

#include "model/activity_curve.h"

namespace model {

/// The curve height the reports are made for: the 480-line chart, the program's usual screen.
int reportCurveHeight();

/// What one model run leaves: the four days it was run on, the smoothed, scaled curve, the
/// peaks it added and where its column 1 lies in time.
struct ModelRun {
  ChartDays days{};
  ActivityCurve curve{};  // pixels above the baseline of a chart of curveHeight
  std::vector<PeakRecord> peaks;
  std::time_t chartStart = 0;  // the instant of column 1
  int curveHeight = 0;
  int seasonDay = 0;  // the species ranking's day, from the last column's clock
};

/// Scans columns 1..638 of a chart whose column 1 shows chartStart, with the local clock of
/// the process's time zone (as the chart does), and smooths and scales the curve to
/// curveHeight. progress, when given, runs at every step of the smoothing (six times).
ModelRun runModel(const ChartDays& days, std::time_t chartStart, int curveHeight,
                  const std::function<void()>& progress = nullptr);

}  // namespace model
