/*
 * Runs the activity model over a chart's columns and keeps the results instead of drawing them.
 * Each column's instant is turned into local time and fed to the scan in column order. The peaks
 * are then copied out and the curve is smoothed and scaled.
 */
#include "forecast/model_run.h"

#include "chart/chart_layout.h"
#include "chart/chart_time_base.h"
#include "chart/species.h"
#include "pc/clock.h"

namespace forecast {

std::tm localTm(const pc::ZoneClock& zone, std::time_t instant) {
  if (zone.isProcessClock()) return pc::localTime(instant);
  const pc::CivilTime c = zone.civil(instant);
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0.
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  tm.tm_wday = c.weekday;
  tm.tm_yday = c.yearDay;
  tm.tm_isdst = c.daylightSaving ? 1 : 0;
  tm.tm_gmtoff = c.offsetSeconds;
  return tm;
}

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
  // Declared outside the loop because the last column's reading gives seasonDay below.
  std::tm clock{};
  for (int x = chart::kFirstColumn; x <= chart::kLastColumn; ++x) {
    clock = localTm(zone, chart::columnInstant(chartStart, x));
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
