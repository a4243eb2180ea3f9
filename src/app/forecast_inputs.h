#pragma once
// What the forecast commands (periods, month, chart --json) share: the place's observer and
// clock, the place as the reports name it, and files written whole or not at all.

#include <string>
#include <string_view>

#include "app/command_inputs.h"
#include "astro/almanac.h"
#include "chart/chart_entry.h"
#include "export/forecast_json.h"
#include "forecast/month.h"
#include "pc/zone_clock.h"
#include "places/place_database.h"

namespace app {

/// The rating rule as the usage texts state it, from the rating's own constants.
std::string ratingNote();

/// The place in the reports' terms, its name made printable (see app::printable).
exporter::ReportPlace reportPlace(const places::Place& place);
/// The same with the zone in minutes (minutes local standard time lags UTC), and what is known
/// of the place beyond its coordinates.
exporter::ReportPlace reportPlace(const places::Place& place, int zoneMinutes,
                                  const exporter::PlaceFacts& facts = {});
/// The same with the name of the clock's zone, when it has an IANA name.
exporter::ReportPlace reportPlace(const places::Place& place, int zoneMinutes,
                                  const pc::ZoneClock& clock,
                                  const exporter::PlaceFacts& facts = {});

/// The chart request of a headless chart of the day (see chartRequestFor), drawn on the
/// interactive program's own clock (the process's TZ) unless the clock was chosen (--tz or the
/// place's own zone), with the observer's zone in minutes when it is not whole hours.
chart::ChartRequest headlessChartRequest(const DayInput& day);

/// The observer of a place whose zone is zoneMinutes (minutes local standard time lags UTC).
astro::Observer observerOf(const places::Place& place, int zoneMinutes);

/// Writes the text to path through a temporary file in the same directory, renamed over path
/// once it is complete; on failure nothing is left and the result is the errno value (0 when
/// the file was written), for outputError.
int writeWholeFile(const std::string& path, std::string_view text);

}  // namespace app
