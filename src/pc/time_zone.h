#pragma once
// Whether TZ names a zone the program can load. An unknown zone (or a damaged zone file) makes
// the C library use UTC without a word, so every local time of the chart would be off by hours.

#include <string_view>

namespace pc {

/// True when the time-zone library loads the zone `tz` names (see ZoneClock::fromTz): an empty
/// value (UTC), a regular file of the zone database that holds sound zone data (under $TZDIR,
/// else /usr/share/zoneinfo, or an absolute path; a leading ':' is dropped), or a rule in the
/// POSIX TZ syntax such as "CST6CDT" or "EST5EDT,M3.2.0,M11.1.0".
bool knownTimeZone(std::string_view tz);

/// The zone the program uses when TZ is not set: the zone of every built-in place.
inline constexpr const char* kDefaultTimeZone = "America/Chicago";

}  // namespace pc
