/*
 * Turns a calendar day into its standard-time midnight and the instant eight hours earlier, with
 * the zero-based month clamped to 0..11.
 */
#include "chart/chart_time_base.h"

#include "pc/clock.h"
#include "state/calendar.h"

namespace chart {

ChartTimeBase chartTimeBase(int year, int month, int day) {
  const int m = month < 0 ? 0 : (month > 11 ? 11 : month);
  const std::time_t midnight =
      state::localStandardMidnight(year, m, day, pc::standardSecondsWest());
  return {midnight, midnight - 8 * 3600};
}

ChartTimeBase chartTimeBase(const pc::ZoneClock& clock, int year, int month, int day) {
  if (clock.isProcessClock()) return chartTimeBase(year, month, day);
  const int m = month < 0 ? 0 : (month > 11 ? 11 : month);
  // The zone's offset is read at noon of that day and negated to seconds west: five hours behind
  // UTC gives 18000.
  const long west = -clock.standardOffsetSecondsAt(clock.instantOf(year, m + 1, day, 12));
  const std::time_t midnight = state::localStandardMidnight(year, m, day, west);
  return {midnight, midnight - 8 * 3600};
}

}  // namespace chart
