#include "forecast/model_run.h"

#include "chart/chart_layout.h"
#include "chart/chart_time_base.h"
#include "chart/species.h"

namespace forecast {

int reportCurveHeight() {
  return chart::chartLayout(2).curveHeight;
}

ModelRun runModel(const chart::ChartDays& days, std::time_t chartStart, int curveHeight,
                  const pc::ZoneClock& zone) {
  ModelRun run;
  run.clock = zone;
  run.chartStart = chartStart;
  run.curveHeight = curveHeight;
  chart::CurveScan scan(run.curve, days, false);
  std::tm clock{};
  for (int x = chart::kFirstColumn; x <= chart::kLastColumn; ++x) {
    clock = zone.tmAt(chart::columnInstant(chartStart, x));
    scan.step(x, clock.tm_hour, clock.tm_min);
  }
  scan.finish();
  run.peaks = scan.peaks();
  run.seasonDay = chart::seasonDay(clock);
  chart::SmoothingWork work;
  chart::smoothAndScale(run.curve, work, curveHeight, nullptr);
  return run;
}

}  // namespace forecast
