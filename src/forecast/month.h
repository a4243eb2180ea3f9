#pragma once
// A day's and a month's solunar tables with their ratings, the month's best days marked. The
// days of a month share one sky track, so the hours where two days meet are computed once.

#include <vector>

#include "astro/almanac.h"
#include "forecast/rating_rules.h"
#include "forecast/solunar_table.h"
#include "pc/zone_clock.h"

namespace forecast {

/// A day's table and its rating.
struct RatedDay {
  SolunarDay table;
  DayRating rating;
};

/// The table and rating of year-month-day (month 1..12) at the observer on the clock.
RatedDay rateDayAt(const astro::Observer& observer, const pc::ZoneClock& clock, int year, int month,
                   int day);

struct MonthDay {
  RatedDay day;
  bool best = false;
};

/// How many days of a month are marked best: those with the three highest ratings (and any
/// day that ties the third).
inline constexpr int kBestDays = 3;

/// Every day of the month (1..12) of the year, in order.
std::vector<MonthDay> forecastMonth(const astro::Observer& observer, const pc::ZoneClock& clock,
                                    int year, int month);

}  // namespace forecast
