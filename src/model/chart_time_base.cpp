#include "model/chart_time_base.h"

#include <chrono>

#include "pc/clock.h"

namespace model {

namespace {

// Midnight of month m (0..11) and day of the year at a standard time `west` seconds behind UTC.
ChartTimeBase timeBaseWest(int year, int m, int day, long west) {
  using namespace std::chrono;
  // Counted from the 1st, so that a day beyond the month's length runs into the next month.
  const sys_days date =
      sys_days(std::chrono::year(year) / std::chrono::month(unsigned(m + 1)) / 1) + days(day - 1);
  const std::time_t midnight = static_cast<std::time_t>(date.time_since_epoch().count()) * 86400 +
                               static_cast<std::time_t>(west);
  return {midnight, midnight - 8 * 3600};
}

int clampedMonth(int month) {
  return month < 0 ? 0 : (month > 11 ? 11 : month);
}

}  // namespace

ChartTimeBase chartTimeBase(int year, int month, int day) {
  return timeBaseWest(year, clampedMonth(month), day, pc::standardSecondsWest());
}

ChartTimeBase chartTimeBase(const pc::ZoneClock& clock, int year, int month, int day) {
  if (clock.isProcessClock()) return chartTimeBase(year, month, day);
  const int m = clampedMonth(month);
  const long west = -clock.standardOffsetSecondsAt(clock.instantOf(year, m + 1, day, 12));
  return timeBaseWest(year, m, day, west);
}

}  // namespace model
