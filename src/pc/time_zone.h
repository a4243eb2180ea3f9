#pragma once
// Whether the zone that TZ names is one the C library knows. An unknown zone makes the library
// use UTC without a word, so every local time of the chart would be off by hours.

#include <string_view>

namespace pc {

/// True when the C library would find the zone `tz` names: an empty value (UTC), a file of
/// the zone database that holds zone data (under $TZDIR, else /usr/share/zoneinfo, or an
/// absolute path; a leading ':' is dropped), or a rule in the POSIX TZ syntax such as
/// "CST6CDT" or "EST5EDT,M3.2.0,M11.1.0". Only a regular file is ever read.
bool knownTimeZone(std::string_view tz);

/// The zone the program uses when TZ is not set: the zone of every built-in place.
inline constexpr const char* kDefaultTimeZone = "America/Chicago";

}  // namespace pc
