/*
 * Turns a finished model run into the chosen day's events and rating. forecastDay first finds the
 * columns that bound the day, then keeps the peaks between them, gives each a period by its kind
 * and clips that period to the day. The curve over the same columns gives the rating. The two
 * helpers at the end turn an instant into clock hours and clock hours into text.
 */
#include "forecast/periods.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/chart_time_base.h"
#include "pc/clock.h"

namespace forecast {

namespace {

// Half of the periods the solunar tables give: majors last two hours, minors one.
constexpr std::time_t kHalfMajor = 3600;
constexpr std::time_t kHalfMinor = 1800;

// The standard-time midnights of chart days 1 and 2, for a clock that never shows 00:00.
constexpr int kStandardMidnight1 = 81;
constexpr int kStandardMidnight2 = 321;

}  // namespace

PeriodKind periodKindOf(model::PeakKind event) {
  switch (event) {
    case model::PeakKind::Overhead:
    case model::PeakKind::Underfoot:
      return PeriodKind::Major;
    case model::PeakKind::Moonrise:
    case model::PeakKind::Moonset:
      return PeriodKind::Minor;
    case model::PeakKind::Sunrise:
    case model::PeakKind::Sunset:
      // Sun events leave the switch here and share the return below, which also covers a value
      // outside the enumeration.
      break;
  }
  return PeriodKind::Sun;
}

std::string_view eventName(model::PeakKind event) {
  switch (event) {
    case model::PeakKind::Overhead:
      return "overhead";
    case model::PeakKind::Underfoot:
      return "underfoot";
    case model::PeakKind::Moonrise:
      return "moonrise";
    case model::PeakKind::Moonset:
      return "moonset";
    case model::PeakKind::Sunrise:
      return "sunrise";
    case model::PeakKind::Sunset:
      break;
  }
  return "sunset";
}

DayForecast forecastDay(const model::ModelRun& run) {
  DayForecast day;
  // The scan moves to the next chart day at each column whose clock shows 00:00; day 1 runs
  // from the first such column to the second.
  int midnights = 0;
  for (int x = model::kFirstColumn; x <= model::kLastColumn && midnights < 2; ++x) {
    const std::tm clock = pc::localTime(model::columnInstant(run.chartStart, x));
    // Only a column that reads exactly 00:00 counts as a midnight.
    if (clock.tm_hour != 0 || clock.tm_min != 0) continue;
    (midnights == 0 ? day.firstColumn : day.endColumn) = x;
    ++midnights;
  }
  // With no midnight found both bounds fall back to the fixed columns; with one found only the end
  // does.
  if (midnights == 0) day.firstColumn = kStandardMidnight1;
  if (midnights < 2) day.endColumn = kStandardMidnight2;
  day.dayStart = model::columnInstant(run.chartStart, day.firstColumn);
  day.dayEnd = model::columnInstant(run.chartStart, day.endColumn);
  day.weekday = pc::localTime(day.dayStart).tm_wday;

  for (const model::PeakRecord& peak : run.peaks) {
    // The end column belongs to the next day, so a peak on it is left out.
    if (peak.column < day.firstColumn || peak.column >= day.endColumn) continue;
    SolunarEvent e;
    e.event = peak.kind;
    e.kind = periodKindOf(peak.kind);
    e.column = peak.column;
    e.centre = model::columnInstant(run.chartStart, peak.column);
    const std::time_t half = e.kind == PeriodKind::Major   ? kHalfMajor
                             : e.kind == PeriodKind::Minor ? kHalfMinor
                                                           : 0;
    e.start = e.centre - half;
    e.end = e.centre + half;
    // The flags are set before the clipping, which would hide the overrun. A major centred at
    // 00:30 would start at 23:30, so clippedStart is set and the start moves to the day's 00:00.
    e.clippedStart = e.start < day.dayStart;
    e.clippedEnd = e.end > day.dayEnd;
    e.start = std::max(e.start, day.dayStart);
    e.end = std::min(e.end, day.dayEnd);
    e.height = run.curve[static_cast<std::size_t>(peak.column)];
    if (e.kind != PeriodKind::Sun) day.moonRun = true;
    day.events.push_back(e);
  }
  // Peaks that share a column keep the order the model gave them.
  std::stable_sort(
      day.events.begin(), day.events.end(),
      [](const SolunarEvent& a, const SolunarEvent& b) { return a.column < b.column; });
  // rateDay includes its last column, hence the minus one.
  day.rating = rateDay(run.curve, day.firstColumn, day.endColumn - 1, run.curveHeight);
  return day;
}

double clockHours(const DayForecast& day, std::time_t instant) {
  // The day's end is normally the next midnight, which the clock would read as 0 and so place
  // before the rest of the day.
  if (instant >= day.dayEnd) return 24.0;
  const std::tm clock = pc::localTime(instant);
  return clock.tm_hour + clock.tm_min / 60.0 + clock.tm_sec / 3600.0;
}

}  // namespace forecast

namespace forecast {

std::string hoursText(double hours) {
  // Rounds to whole minutes before splitting, so the minutes never show 60: 23.995 hours is 1439.7
  // minutes, which becomes 1440 and prints as 24:00.
  const long minutes = std::clamp(std::lround(hours * 60.0), 0L, 24L * 60);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
  return text;
}

}  // namespace forecast
