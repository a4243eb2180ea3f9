#pragma once
// The daily almanac: sun and moon rise and set, the moon's illumination and nearness for
// the day before a date, the date and the two days after, at an observer's place.

#include <array>
#include <cstddef>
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
  int latitude = 0;     ///< degrees * 100 + minutes, north positive (3952 is 39 deg 52 min N)
  int longitude = 0;    ///< degrees * 100 + minutes, west positive (9112 is 91 deg 12 min W)
  int zoneMinutes = 0;  ///< minutes local standard time lags UTC (360 US Central, -330 India)
};

/// One change of the observer's clock: from `at` on, the clock is secondsEast ahead of UTC.
struct ClockChange {
  std::time_t at = 0;
  int secondsEast = 0;
};

/// The observer's clock over the almanac's days, as the caller's time-zone rules give it: the
/// almanac itself asks no time zone. Either every event is read with the offset in force at
/// its instant, or (wholeDays) each day keeps the one offset in force at its local noon.
struct AlmanacClock {
  static constexpr std::size_t kMaxChanges = 8;
  int secondsEast = 0;  ///< in force before the first change
  std::array<ClockChange, kMaxChanges> changes{};
  std::size_t changeCount = 0;
  bool wholeDays = false;

  /// A clock that keeps one offset.
  static AlmanacClock fixed(int secondsEast);
  /// Appends a change later than those before it; a change past kMaxChanges is dropped.
  void add(std::time_t at, int secondsEastFrom);
  /// Seconds east of UTC in force at the instant.
  int secondsEastAt(std::time_t instant) const;
};

/// The four days and what the searches of each day found.
struct Almanac {
  AlmanacDays days{};
  std::array<DaySearchFlags, 4> flags{};
};

/// The almanac of the observer for month0 (0..11) and day (1..31) of the year, its clock hours
/// read on the given clock. Each day is searched from its local noon (found with the
/// observer's zone, then the clock's offset there); an event read at an offset other than
/// noon's that falls outside its local day counts as not found. Allocates nothing; the
/// progress hook is called before and after every evaluation of the rise and set searches and
/// may throw. Works in the caller's context only, so computations in other contexts may run
/// at the same time.
Almanac computeAlmanac(AlmanacContext& context, const Observer& observer, int year, int month0,
                       int day, const AlmanacClock& clock, const ProgressHook& progress = {});
/// The same in a context of its own.
Almanac computeAlmanac(const Observer& observer, int year, int month0, int day,
                       const AlmanacClock& clock, const ProgressHook& progress = {});

/// The day number (days of UT since 1899 December 31, 12 h) of a Unix instant, and back
/// (to the nearest second).
double dayNumberOfInstant(std::time_t instant);
std::time_t instantOfDayNumber(double dayNumber);

// The moon's elongation from the sun as a percentage of 180 degrees (0 new, 100 full).
double moonIlluminationAt(double dayNumber);

// A packed angle, degrees * 100 + minutes (3952 is 39 deg 52 min), in degrees.
double packedAngleDegrees(int packed);

}  // namespace astro
