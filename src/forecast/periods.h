#pragma once
// The solunar periods of the chosen day of a model run: the instants the activity model put
// its peaks at, with the periods the solunar tables give them (majors two hours, minors one,
// centred), and the day's rating.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "model/activity_curve.h"
#include "model/model_run.h"
#include "forecast/rating.h"
#include "forecast/solunar_table.h"

namespace forecast {

/// Major for the moon overhead and underfoot, minor for moonrise and moonset, sun otherwise.
PeriodKind periodKindOf(model::PeakKind event);
/// "overhead", "underfoot", "moonrise", "moonset", "sunrise", "sunset".
std::string_view eventName(model::PeakKind event);

/// One peak of the model within the day.
struct SolunarEvent {
  model::PeakKind event = model::PeakKind::Sunrise;
  PeriodKind kind = PeriodKind::Sun;
  int column = 0;          // the column the model centred its peak on
  std::time_t centre = 0;  // that column's instant
  // The period around the centre, clipped to the day (a sun event is an instant: both are the
  // centre); the flags say where the clipping cut it short.
  std::time_t start = 0;
  std::time_t end = 0;
  bool clippedStart = false;
  bool clippedEnd = false;
  float height = 0.0f;  // the smoothed curve at the centre, pixels of the run's chart
};

/// The chosen day of a model run: the local day the model counts as chart day 1.
struct DayForecast {
  // The columns that show the day's first and the next day's 00:00, and their instants.
  int firstColumn = 0;
  int endColumn = 0;
  std::time_t dayStart = 0;
  std::time_t dayEnd = 0;
  int weekday = 0;                   // of the day's first column, 0 = Sunday
  std::vector<SolunarEvent> events;  // in time order
  bool moonRun = false;              // the model found a moon run with a peak in the day
  DayRating rating;
};

/// The chosen day's events and rating, all read from the run.
DayForecast forecastDay(const model::ModelRun& run);

/// Local clock hours of an instant of the day, with the day's end as 24.0.
double clockHours(const DayForecast& day, std::time_t instant);

/// Clock hours as "HH:MM", to the nearest minute ("24:00" for the day's end).
std::string hoursText(double hours);

}  // namespace forecast
