/*
 * Turns a day number into sidereal hours in three layers: a cached base for the date's 0 h UT,
 * Greenwich time from it, then local time by longitude.
 */
#include "astro/sidereal_time.h"

#include "astro/astro_caches.h"
#include "astro/day_numbers.h"
#include "astro/trig.h"

namespace astro {

double siderealBase(double midnight, AstroCaches* caches) {
  if (caches)
    if (const double* cached = caches->sidereal.find(midnight)) return *cached;
  const std::int16_t year = dateFromDayNumber(midnight).year;
  const double d0 = dayNumberFromDate(1, 0.0, year);
  const double t = d0 / 36525.0;
  const double r = 6.6460656 + (0.051262 + 0.00002581 * t) * t;
  const double b = 24.0 - r - 2400.0 * (t - (year - 1900.0) / 100.0);
  const double base = (midnight - d0) * 0.0657098 - b;
  return caches ? caches->sidereal.store(midnight, base) : base;
}

double greenwichSiderealTime(double midnight, double utHours, AstroCaches* caches) {
  // 1 / 0.9972695677, sidereal hours per solar hour.
  double gst = siderealBase(midnight, caches) + 1.0027379079723622 * utHours;
  // The base can be negative, about -17.3 on 1 January 1900, so the sum needs wrapping even at 0
  // h.
  wrapToRange(gst, 24.0);
  return gst;
}

double localSiderealTime(double instant, double eastLongitude, AstroCaches* caches) {
  double lst = greenwichSiderealTime(startOfDay(instant), hoursIntoDay(instant), caches) +
               eastLongitude * 180.0 / kPi / 15.0;
  // Greenwich 23 h at 45 degrees east gives 26, wrapped to 2.
  wrapToRange(lst, 24.0);
  return lst;
}

}  // namespace astro
