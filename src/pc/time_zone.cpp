/*
 * Accepts a TZ value exactly when a ZoneClock can be built from it.
 */
#include "pc/time_zone.h"

#include "pc/zone_clock.h"

namespace pc {

bool knownTimeZone(std::string_view tz) {
  return ZoneClock::fromTz(tz).has_value();
}

}  // namespace pc
