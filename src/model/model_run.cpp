#include "model/model_run.h"

#include "model/chart_time_base.h"
#include "model/rating_scale.h"
#include "model/species.h"
#include "pc/clock.h"

namespace model {

int reportCurveHeight() {
  return kReportCurveHeight;
}

std::tm localTm(const pc::ZoneClock& zone, std::time_t instant) {
  if (zone.isProcessClock()) return pc::localTime(instant);
  const pc::CivilTime c = zone.civil(instant);
  std::tm tm{};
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

ModelRun runModel(const ChartDays& days, std::time_t chartStart, int curveHeight,
                  const std::function<void()>& progress) {
  return runModel(days, chartStart, curveHeight, pc::ZoneClock(), progress);
}

ModelRun runModel(const ChartDays& days, std::time_t chartStart, int curveHeight,
                  const pc::ZoneClock& zone, const std::function<void()>& progress) {
  ModelRun run;
  run.clock = zone;
  run.days = days;
  run.chartStart = chartStart;
  run.curveHeight = curveHeight;
  CurveScan scan(run.curve, run.days, false);
  std::tm clock{};
  for (int x = kFirstColumn; x <= kLastColumn; ++x) {
    clock = localTm(zone, columnInstant(chartStart, x));
    scan.step(x, clock.tm_hour, clock.tm_min);
  }
  scan.finish();
  run.peaks = scan.peaks();
  run.seasonDay = seasonDay(clock);
  SmoothingWork work;
  smoothAndScale(run.curve, work, curveHeight, progress);
  return run;
}

}  // namespace model
