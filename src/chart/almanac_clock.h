#pragma once
// The clock the almanac reads its events on, from a time zone: the interactive chart's
// reading of the process's zone, or any zone's offsets at every instant.

#include <ctime>

#include "astro/almanac.h"
#include "pc/zone_clock.h"

namespace chart {

/// The clock as the chart has always read it: each of the four days keeps one offset, the
/// observer's standard zone, an hour ahead when the process's zone (TZ) keeps daylight-saving
/// time at chartStart + k days (16:00 standard time of day k); at most one change to daylight
/// time in the four days and, after it, one change back.
astro::AlmanacClock processDayClock(const astro::Observer& observer, std::time_t chartStart);

/// The zone's offsets over the almanac's days of month0 (0..11) and day of the year (the day
/// before to the two days after, with a day's margin either side), each event read at its own
/// instant. The process's clock (a default ZoneClock) gives processDayClock.
astro::AlmanacClock zoneAlmanacClock(const pc::ZoneClock& zone, const astro::Observer& observer,
                                     int year, int month0, int day, std::time_t chartStart);

}  // namespace chart
