#pragma once
// What the forecast commands (periods, month, chart --json) share: the place's observer and
// clock, the place as the reports name it, and files written whole or not at all.

#include <string>
#include <string_view>

#include "astro/almanac.h"
#include "export/forecast_json.h"
#include "forecast/month.h"
#include "pc/zone_clock.h"
#include "places/place_database.h"

namespace app {

/// The rating rule as the usage texts state it, from the rating's own constants.
std::string ratingNote();

/// The place in the reports' terms, its name made printable (see app::printable), with the
/// clock's zone name and what is known of it beyond its coordinates.
exporter::ReportPlace reportPlace(const places::Place& place, const pc::ZoneClock& clock,
                                  const exporter::PlaceFacts& facts = {});

/// Where the almanac and the solunar table are computed for the place.
astro::Observer observerOf(const places::Place& place);

/// The clock a forecast command shows the place's times on: the zone TZ names (America/Chicago
/// when TZ is not set), or, when the zone library cannot read TZ, the place's own standard
/// offset without daylight saving.
pc::ZoneClock forecastClock(const places::Place& place);

/// Writes the text to path through a temporary file in the same directory, renamed over path
/// once it is complete; on failure nothing is left and the result is the errno value (0 when
/// the file was written), for outputError.
int writeWholeFile(const std::string& path, std::string_view text);

}  // namespace app
