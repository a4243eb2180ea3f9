// finnowcast tides: the high and low waters and hourly heights at the tide station nearest a
// place, predicted from the station's harmonic constants.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "app/tide_report.h"
#include "pc/zone_clock.h"
#include "tides/stations.h"

namespace app {

namespace {

// Tides are predicted at any latitude: places (and --at points) up to the poles.
constexpr int kTideLatitudeLimit = 90;

}  // namespace

// Built once and kept. The latitude limit in the place options is the one runTides gives to
// commandDay, so the help and the check agree; change both through the constant.
const Command& tidesCommand() {
  static const std::string kNotes =
      std::string(kPlaceNotes) +
      "The nearest tide station within 200 km is used (a warning beyond 50 km); heights are "
      "above the station's chart datum, or about mean sea level where it gives none.\n"
      "--units defaults to imperial where the locale is the United States', else metric.\n" +
      kNotForNavigation + "\n";
  static const Command kCommand{
      "tides",
      "The high and low waters and the hourly heights of the tide at the station nearest a "
      "place, predicted from its harmonic constants (not for navigation).",
      joined(
          placeOptions(
              kTideLatitudeLimit,
              "hours (or hours:minutes) local standard time lags UTC (6 US Central, -5:30 India)"),
          {
              monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
                  .mandatory(),
              numberOption("--days", "N", "days from --date, 1..31 (1)", 1, 31),
              yearOption(),
              textOption("--station", "ID", "this station instead of the nearest (noaa/9447130)", 1,
                         100),
              choiceOption("--units", "metric|imperial", "heights in metres or feet",
                           {"metric", "imperial"}),
              flagOption("--json", "write JSON instead of a table"),
          }),
      kNotes};
  return kCommand;
}

// Finds the day and place, then a station, named or nearest, then makes one report that is printed
// as a table or as JSON. Each failure returns before the report is computed.
int runTides(const OptionValues& values) {
  const Command& command = tidesCommand();
  const DayInput day = commandDay(values, {}, kTideLatitudeLimit);
  if (!day.place) return commandError(command.name, day.error);
  if (!day.warning.empty()) writeError(command.name, day.warning);
  const places::Place& place = *day.place;
  const double latitude = forecast::decimalDegrees(place.latitude);
  // Places hold longitude positive to the west, and the station functions take it positive to the
  // east, so the sign is turned. Without this a place in America would be matched with stations on
  // the other side of the world.
  const double longitude = -forecast::decimalDegrees(place.longitude);

  tides::NearStation chosen;
  // A named station is used at any distance: the limit below applies only to the automatic choice.
  // The distance is still worked out because the report takes it.
  if (values.has("--station")) {
    const std::string& id = values.at("--station").text;
    chosen.station = tides::findStation(id);
    // The station pointer is null for an unknown ID and must be tested before its coordinates are
    // read on the next line.
    if (!chosen.station) return commandError(command.name, "no tide station \"" + id + "\"");
    chosen.distanceKm = tides::distanceKm(latitude, longitude, chosen.station->latitude(),
                                          chosen.station->longitude());
  } else {
    chosen = tides::nearestStation(latitude, longitude);
    // A station at exactly the limit is still accepted. Beyond it the run stops, but the message
    // names the station and the option that would use it, so the user can choose it knowingly.
    if (chosen.distanceKm > kTideReachKm) {
      char message[512];
      // The buffer's size bounds the message: a very long station name would shorten the text, not
      // overrun it.
      std::snprintf(message, sizeof message,
                    "no tide station within %.0f km of the place; the nearest is %s (%s), %.0f "
                    "km away (--station %s uses it)",
                    kTideReachKm, chosen.station->name, chosen.station->id, chosen.distanceKm,
                    chosen.station->id);
      writeError(command.name, message);
      return kUsageErrorStatus;
    }
  }
  // The count includes the --date day itself, so leaving the option out gives that single day and
  // --days 3 gives it and the two after it.
  const int days = values.has("--days") ? values.at("--days").number : 1;
  const pc::ZoneClock& clock = day.clock;
  const TideReport report = tideReport(*chosen.station, chosen.distanceKm, clock, day.year,
                                       day.date.month0 + 1, day.date.day, days);
  // The units go only to the table; tideJson isn't given them, so --units doesn't change the JSON.
  const HeightUnits units = heightUnits(values);
  const exporter::ReportPlace where = reportPlace(place, day.zoneMinutes, clock, day.origin);
  const std::string text =
      values.has("--json") ? tideJson(where, report, clock) : tideText(where, report, clock, units);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
