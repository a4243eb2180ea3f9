#include "forecast/periods.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart/chart_time_base.h"

namespace forecast {

namespace {

// Half of the periods the solunar tables give: majors last two hours, minors one.
constexpr std::time_t kHalfMajor = 3600;
constexpr std::time_t kHalfMinor = 1800;

// The standard-time midnights of chart days 1 and 2, for a clock that never shows 00:00.
constexpr int kStandardMidnight1 = 81;
constexpr int kStandardMidnight2 = 321;

}  // namespace

PeriodKind periodKindOf(chart::PeakKind event) {
  switch (event) {
    case chart::PeakKind::Overhead:
    case chart::PeakKind::Underfoot:
      return PeriodKind::Major;
    case chart::PeakKind::Moonrise:
    case chart::PeakKind::Moonset:
      return PeriodKind::Minor;
    case chart::PeakKind::Sunrise:
    case chart::PeakKind::Sunset:
      break;
  }
  return PeriodKind::Sun;
}

std::string_view eventName(chart::PeakKind event) {
  switch (event) {
    case chart::PeakKind::Overhead:
      return "overhead";
    case chart::PeakKind::Underfoot:
      return "underfoot";
    case chart::PeakKind::Moonrise:
      return "moonrise";
    case chart::PeakKind::Moonset:
      return "moonset";
    case chart::PeakKind::Sunrise:
      return "sunrise";
    case chart::PeakKind::Sunset:
      break;
  }
  return "sunset";
}

std::string_view kindName(PeriodKind kind) {
  switch (kind) {
    case PeriodKind::Major:
      return "major";
    case PeriodKind::Minor:
      return "minor";
    case PeriodKind::Sun:
      break;
  }
  return "sun";
}

DayForecast forecastDay(const ModelRun& run) {
  DayForecast day;
  // The scan moves to the next chart day at each column whose clock shows 00:00; day 1 runs
  // from the first such column to the second.
  int midnights = 0;
  for (int x = chart::kFirstColumn; x <= chart::kLastColumn && midnights < 2; ++x) {
    const std::tm clock = localTm(run.clock, chart::columnInstant(run.chartStart, x));
    if (clock.tm_hour != 0 || clock.tm_min != 0) continue;
    (midnights == 0 ? day.firstColumn : day.endColumn) = x;
    ++midnights;
  }
  if (midnights == 0) day.firstColumn = kStandardMidnight1;
  if (midnights < 2) day.endColumn = kStandardMidnight2;
  day.dayStart = chart::columnInstant(run.chartStart, day.firstColumn);
  day.dayEnd = chart::columnInstant(run.chartStart, day.endColumn);
  day.clock = run.clock;
  day.weekday = localTm(run.clock, day.dayStart).tm_wday;

  for (const chart::PeakRecord& peak : run.peaks) {
    if (peak.column < day.firstColumn || peak.column >= day.endColumn) continue;
    SolunarEvent e;
    e.event = peak.kind;
    e.kind = periodKindOf(peak.kind);
    e.column = peak.column;
    e.centre = chart::columnInstant(run.chartStart, peak.column);
    const std::time_t half = e.kind == PeriodKind::Major   ? kHalfMajor
                             : e.kind == PeriodKind::Minor ? kHalfMinor
                                                           : 0;
    e.start = e.centre - half;
    e.end = e.centre + half;
    e.clippedStart = e.start < day.dayStart;
    e.clippedEnd = e.end > day.dayEnd;
    e.start = std::max(e.start, day.dayStart);
    e.end = std::min(e.end, day.dayEnd);
    e.height = run.curve[static_cast<std::size_t>(peak.column)];
    if (e.kind != PeriodKind::Sun) day.moonRun = true;
    day.events.push_back(e);
  }
  std::stable_sort(
      day.events.begin(), day.events.end(),
      [](const SolunarEvent& a, const SolunarEvent& b) { return a.column < b.column; });
  day.rating = rateDay(run.curve, day.firstColumn, day.endColumn - 1, run.curveHeight);
  return day;
}

double clockHours(const DayForecast& day, std::time_t instant) {
  if (instant >= day.dayEnd) return 24.0;
  const std::tm clock = localTm(day.clock, instant);
  return clock.tm_hour + clock.tm_min / 60.0 + clock.tm_sec / 3600.0;
}

}  // namespace forecast

namespace forecast {

std::string hoursText(double hours) {
  const long minutes = std::clamp(std::lround(hours * 60.0), 0L, 24L * 60);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
  return text;
}

}  // namespace forecast
