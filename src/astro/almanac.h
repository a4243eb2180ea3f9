#pragma once
// The daily almanac: sun and moon rise and set, the moon's illumination and nearness for
// the day before the chosen date, the chosen date and the two days after, at the place and
// date chosen in the program-wide state.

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

using AlmanacDays = std::array<DayEvents, 4>;

// Fills the four days from shell::appState() (place, zone, month, day; the year is
// FORECAST_YEAR). chartStart is 16:00 local standard time of the day before the chosen
// date; the local-time conversion is asked at chartStart + k days whether daylight saving
// time is in force on day k. Allocates nothing; the progress hook is called before and
// after every evaluation of the rise and set searches and may throw.
void computeAlmanac(std::time_t chartStart, const ProgressHook& progress = {});

// Results of the latest computeAlmanac: index 0 the day before the chosen date .. 3 two
// days after it.
const AlmanacDays& dayEvents();
const std::array<DaySearchFlags, 4>& daySearchFlags();

// The moon's elongation from the sun as a percentage of 180 degrees (0 new, 100 full).
double moonIlluminationAt(double dayNumber);

// A packed angle, degrees * 100 + minutes (3952 is 39 deg 52 min), in degrees.
double packedAngleDegrees(int packed);

}  // namespace astro
