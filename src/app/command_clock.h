#pragma once
// The clock a command works on: a zone of the time-zone library, named by --tz, by the place,
// or by TZ.

#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"
#include "pc/zone_clock.h"

namespace app {

/// "--tz ZONE": the row every command with a place has.
OptionSpec tzOption();

/// The clock of a command, or one line saying why there is none.
struct ClockInput {
  std::optional<pc::ZoneClock> clock;
  /// True when the zone was chosen for the command (--tz or the place's own zone), not
  /// inherited from TZ: the observer's zone then follows from it, and a --zone that
  /// disagrees with it is warned about.
  bool chosen = false;
  std::string error;  ///< empty when there is a clock
};

/// The clock a command works on: the zone "--tz" names when it is given, else placeZone (a
/// place's own IANA zone, when the caller knows one), else the zone TZ names (America/Chicago
/// when TZ is not set, UTC when it is empty, a POSIX rule as the C library reads one; see
/// pc::ZoneClock::fromTz). A zone the time-zone library cannot load (an unknown name, a damaged
/// zone file) is an error line naming where it came from, for commandError (exit 2). Reads the
/// environment; no other state.
ClockInput commandClock(const OptionValues& values,
                        std::optional<std::string_view> placeZone = std::nullopt);

/// Minutes the clock's standard time lags UTC at local noon of month0 (0..11) and day of the
/// year: the observer's zone a chosen clock gives (360 for America/Chicago, -330 for India).
int standardZoneMinutes(const pc::ZoneClock& clock, int year, int month0, int day);

}  // namespace app
