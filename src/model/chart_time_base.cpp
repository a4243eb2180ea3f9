#include "model/chart_time_base.h"

#include <chrono>

#include "pc/clock.h"

namespace model {

ChartTimeBase chartTimeBase(int year, int month, int day) {
  using namespace std::chrono;
  const int m = month < 0 ? 0 : (month > 11 ? 11 : month);
  // Counted from the 1st, so that a day beyond the month's length runs into the next month.
  const sys_days date =
      sys_days(std::chrono::year(year) / std::chrono::month(unsigned(m + 1)) / 1) + days(day - 1);
  const std::time_t midnight =
      static_cast<std::time_t>(date.time_since_epoch().count()) * 86400 + pc::standardSecondsWest();
  return {midnight, midnight - 8 * 3600};
}

}  // namespace model
