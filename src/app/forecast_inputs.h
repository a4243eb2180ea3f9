#pragma once
// What the forecast commands (periods, month, chart --json) share: a day's chart inputs for a
// place, the place as the reports name it, and files written whole or not at all.

#include <string>
#include <string_view>

#include "astro/almanac.h"
#include "export/forecast_json.h"
#include "forecast/month.h"
#include "places/place_database.h"

namespace app {

/// The rating rule as the usage texts state it.
inline constexpr std::string_view kRatingNote =
    "The day's rating is the highest point of the chart's curve within the day as a share of "
    "its \"Best\" line (on the 480-line chart), 0..100: Poor below 50, Fair below 65, Good "
    "below 80, else Best.\n";

/// The place in the reports' terms, its name made printable (see app::printable).
exporter::ReportPlace reportPlace(const places::Place& place);
/// The same with the zone in minutes (minutes local standard time lags UTC), and what is known
/// of the place beyond its coordinates.
exporter::ReportPlace reportPlace(const places::Place& place, int zoneMinutes,
                                  const exporter::PlaceFacts& facts = {});

/// The almanac and the time base of the chart of month0 (0..11) and day of the year at the
/// place, on the clock: the chart's own reading for the process's clock, else the zone's
/// offsets at every instant.
forecast::ChartInputs chartInputs(const astro::Observer& observer, const pc::ZoneClock& clock,
                                  int year, int month0, int day);
/// The observer of a place whose zone is zoneMinutes (minutes local standard time lags UTC).
astro::Observer observerOf(const places::Place& place, int zoneMinutes);

/// Writes the text to path through a temporary file in the same directory, renamed over path
/// once it is complete; on failure nothing is left and the result is the errno value (0 when
/// the file was written), for outputError.
int writeWholeFile(const std::string& path, std::string_view text);

}  // namespace app
