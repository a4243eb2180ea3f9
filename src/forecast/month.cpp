/*
 * Rates single days and whole months from their solunar tables, and marks a month's best days by
 * comparing scores once all days are rated.
 */
#include "forecast/month.h"

#include <algorithm>
#include <functional>

#include "forecast/solunar_rating.h"

namespace forecast {

namespace {

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

}  // namespace

RatedDay rateDayAt(const astro::Observer& observer, const pc::ZoneClock& clock, int year, int month,
                   int day) {
  RatedDay out;
  out.table = solunarDay(observer, clock, year, month, day);
  out.rating = rateDay(out.table);
  return out;
}

std::vector<MonthDay> forecastMonth(const astro::Observer& observer, const pc::ZoneClock& clock,
                                    int year, int month) {
  const int length = daysInMonth(year, month);
  // Day length + 1 stands for the first of the next month, so the track reaches the end of the
  // last day.
  const SkyTrack sky(clock.dayStart(year, month, 1), clock.dayStart(year, month, length + 1));
  std::vector<MonthDay> days(static_cast<std::size_t>(length));
  std::vector<int> scores;
  for (int d = 1; d <= length; ++d) {
    RatedDay& r = days[static_cast<std::size_t>(d - 1)].day;
    r.table = solunarDay(observer, clock, year, month, d, sky);
    r.rating = rateDay(r.table);
    scores.push_back(r.rating.score);
  }
  std::sort(scores.begin(), scores.end(), std::greater<>());
  // The third highest score is the bar, so ties pass it: 80, 70, 70, 70 gives 70 and marks four
  // days.
  const int cut = scores[static_cast<std::size_t>(std::min(kBestDays, length) - 1)];
  // A score of 0 is not marked even when the bar itself is 0.
  for (MonthDay& m : days) m.best = m.day.rating.score >= cut && m.day.rating.score > 0;
  return days;
}

}  // namespace forecast
