/*
 * Feeds the forecast columns to a CurveScan from left to right, closes the scan, then smooths the
 * summed peaks into pixel heights.
 */
#include "model/model_run.h"

#include "model/chart_time_base.h"
#include "model/rating_scale.h"
#include "model/species.h"
#include "pc/clock.h"

namespace model {

int reportCurveHeight() {
  return kReportCurveHeight;
}

ModelRun runModel(const ChartDays& days, std::time_t chartStart, int curveHeight,
                  const std::function<void()>& progress) {
  ModelRun run;
  run.days = days;
  run.chartStart = chartStart;
  run.curveHeight = curveHeight;
  // The scan holds references into run, so days is copied there first.
  CurveScan scan(run.curve, run.days, false);
  std::tm clock{};
  for (int x = kFirstColumn; x <= kLastColumn; ++x) {
    clock = pc::localTime(columnInstant(chartStart, x));
    scan.step(x, clock.tm_hour, clock.tm_min);
  }
  // May still add a sunrise peak, so peaks are read afterwards.
  scan.finish();
  run.peaks = scan.peaks();
  // clock still holds column 638's time.
  run.seasonDay = seasonDay(clock);
  SmoothingWork work;
  smoothAndScale(run.curve, work, curveHeight, progress);
  return run;
}

}  // namespace model
