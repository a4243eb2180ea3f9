#pragma once
// The daily almanac: sun and moon rise and set, the moon's illumination and nearness for
// the day before a date, the date and the two days after, at an observer's place.

#include <array>
#include <ctime>

#include "astro/day_events.h"
#include "astro/progress.h"
#include "astro/rise_set.h"

namespace astro {

// Which searches of one day did not converge, and other findings of the search.
struct DaySearchFlags {
  EventFlags sun;
  EventFlags moon;
};

/// Index 0 the day before the chosen date, 1 the chosen date, 2 and 3 the two days after it.
using AlmanacDays = std::array<DayEvents, 4>;

/// Where the almanac is computed, in the program's own units.
struct Observer {
  int latitude = 0;   ///< degrees * 100 + minutes, north positive (3952 is 39 deg 52 min N)
  int longitude = 0;  ///< degrees * 100 + minutes, west positive (9112 is 91 deg 12 min W)
  int zoneHours = 0;  ///< hours local standard time lags UTC (6 for US Central)
};

/// The four days and what the searches of each day found.
struct Almanac {
  AlmanacDays days{};
  std::array<DaySearchFlags, 4> flags{};
};

/// The almanac of the observer for month0 (0..11) and day (1..31) of the year. chartStart is
/// 16:00 local standard time of the day before the chosen date; the local-time conversion is
/// asked at chartStart + k days whether daylight saving time is in force on day k. Allocates
/// nothing; the progress hook is called before and after every evaluation of the rise and set
/// searches and may throw. Only the one-entry caches of the searches outlive the call.
Almanac computeAlmanac(const Observer& observer, int year, int month0, int day,
                       std::time_t chartStart, const ProgressHook& progress = {});

// The moon's elongation from the sun as a percentage of 180 degrees (0 new, 100 full).
double moonIlluminationAt(double dayNumber);

// A packed angle, degrees * 100 + minutes (3952 is 39 deg 52 min), in degrees.
double packedAngleDegrees(int packed);

}  // namespace astro
