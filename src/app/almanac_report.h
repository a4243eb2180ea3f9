#pragma once
// The almanac command's output: the four days as a table, or the same as JSON.

#include <array>
#include <string>

#include "astro/almanac.h"
#include "export/forecast_json.h"

namespace app {

/// What the four days were computed for, as the heading and the dates show it.
struct AlmanacQuery {
  std::string name;   ///< the place's name; may be empty
  int latitude = 0;   ///< degrees * 100 + minutes, north positive
  int longitude = 0;  ///< degrees * 100 + minutes, west positive
  int zone = 0;       ///< hours local standard time lags UTC
  int year = 0;       ///< the year of the chosen date
  int month0 = 0;     ///< 0..11
  int day = 1;        ///< 1..31
  /// Minutes local standard time lags UTC, for a zone of hours and minutes; see
  /// exporter::ReportPlace.
  int zoneMinutes = exporter::ReportPlace::kWholeHours;
  exporter::PlaceFacts facts = {};  ///< a world place's region, country, population and zone
  std::string timeZone = {};        ///< the clock's IANA name; "" when only offsets are known
};

/// The four days as a table: a heading, a column line and one line a day, each ending in '\n'.
std::string formatAlmanacTable(const AlmanacQuery& query, const astro::AlmanacDays& days,
                               const std::array<astro::DaySearchFlags, 4>& flags);
/// The same as one JSON document of the program's schema (kind "almanac"), ending in '\n'.
std::string formatAlmanacJson(const AlmanacQuery& query, const astro::AlmanacDays& days,
                              const std::array<astro::DaySearchFlags, 4>& flags);

}  // namespace app
