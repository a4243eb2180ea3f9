/*
 * Builds the almanac's clock as a starting offset followed by dated changes, in seconds east of
 * UTC. One builder samples the process's zone once for each of the four chart days; the other
 * walks a zone's own transitions, and hands over to the first when the zone is the process's.
 */
#include "chart/almanac_clock.h"

#include "astro/day_numbers.h"
#include "pc/clock.h"

namespace chart {

namespace {

constexpr std::time_t kDay = 86400;

}  // namespace

astro::AlmanacClock processDayClock(const astro::Observer& observer, std::time_t chartStart) {
  // zoneMinutes counts westwards: 300 gives -18000, and -14400 in daylight time.
  const int standard = -observer.zoneMinutes * 60;
  astro::AlmanacClock clock = astro::AlmanacClock::fixed(standard);
  clock.wholeDays = true;
  bool dstOn = false;
  bool dstOff = false;
  int east = standard;
  for (int k = 0; k < 4; ++k) {
    const bool dst = pc::localTime(chartStart + k * kDay).tm_isdst > 0;
    // The two flags allow one rise and one return, so daylight readings of 0, 1, 0, 1 give
    // standard, daylight, standard, standard.
    if (dst && !dstOn && !dstOff) {
      dstOn = true;
      east = standard + 3600;
    } else if (dstOn && !dst && !dstOff) {
      dstOff = true;
      east = standard;
    }
    // From the standard midnight that begins day k (chartStart is 16:00 of day 0).
    clock.add(chartStart - 16 * 3600 + k * kDay, east);
  }
  return clock;
}

astro::AlmanacClock zoneAlmanacClock(const pc::ZoneClock& zone, const astro::Observer& observer,
                                     int year, int month0, int day, std::time_t chartStart) {
  if (zone.isProcessClock()) return processDayClock(observer, chartStart);
  // From 00:00 UT two days before the chosen date to four days after it.
  const std::time_t from =
      astro::instantOfDayNumber(astro::dayNumberFromDate(static_cast<std::int16_t>(month0 + 1), day,
                                                         static_cast<std::int16_t>(year))) -
      2 * kDay;
  const std::time_t to = from + 6 * kDay;
  // This offset holds until the first change found after from.
  astro::AlmanacClock clock = astro::AlmanacClock::fixed(zone.offsetSecondsAt(from));
  for (std::optional<std::time_t> at = zone.nextChange(from); at && *at < to;
       at = zone.nextChange(*at))
    clock.add(*at, zone.offsetSecondsAt(*at));
  return clock;
}

}  // namespace chart
