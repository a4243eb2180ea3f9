#pragma once
// What every command needs beyond its own options: the place and the date, read from the same
// options in every command.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/place_resolution.h"
#include "places/place_database.h"

namespace app {

/// The rows of the place options every command that takes a place has: --place (a place of the
/// Illinois table or the world gazetteer), then any point of the world by --at (decimal
/// degrees) or --lat (up to maxLatitude degrees either side of the equator) and --lon, --zone
/// (-14..12 hours) and --name (up to 20 characters, as a special place's).
std::vector<OptionSpec> placeOptions(int maxLatitude, std::string_view zoneHelp);
/// "--year YYYY", 1901..2099.
OptionSpec yearOption();
/// The rows of the first table followed by those of the second.
std::vector<OptionSpec> joined(std::vector<OptionSpec> first, const std::vector<OptionSpec>& then);
/// The note the usage texts give under the place options.
inline constexpr std::string_view kPlaceNotes =
    "--place takes a place of the built-in Illinois table (NAME, \"NAME, AREA\", \"NAME, "
    "COUNTY\": \"Quincy, Adams\"), else of the world gazetteer (GeoNames places of 1,000 people "
    "or more): \"NAME\", \"NAME, REGION\", \"NAME, COUNTRY\" or \"NAME, REGION, COUNTRY\", a "
    "region by name or code, a country by ISO code or English name (\"Springfield, MO\", "
    "\"Quincy, Massachusetts\", \"Berlin, DE\"); case and accents do not count (\"sao paulo\"). "
    "Of several places the most populous is taken; `finnowcast places NAME` lists them all.\n"
    "--at LAT,LON gives a point in decimal degrees, north and east positive (52.52,13.405 or "
    "52.52N,13.405E); its zone is that of the nearest gazetteer place within 200 km, unless "
    "--zone is given.\n"
    "Without --place or --at, --lat, --lon and --zone are needed; beside --place they replace "
    "the place's own.\n"
    "Daylight saving time and the clock follow the TZ environment variable: set it to the "
    "place's zone (TZ=Europe/Berlin for --lat 5231 --lon -1324 --zone -1).\n"
    "--year, else FINNOWCAST_YEAR, else the build's year chooses the year (1901..2099).\n";

/// The year of a command line, or one line saying why there is none.
struct YearInput {
  std::optional<int> year;
  std::string error;
};

/// FINNOWCAST_YEAR from the environment when set, else the program's year (the build's
/// FORECAST_YEAR). A FINNOWCAST_YEAR that is not a year of 1901..2099 is an error.
YearInput environmentYear();
/// "--year" when given, else environmentYear().
YearInput commandYear(const OptionValues& values);

/// The place of a command line, or one line saying why there is none.
struct PlaceInput {
  std::optional<places::Place> place;
  std::string error;
  PlaceOrigin origin;  ///< a world place's region, country, population and zone
  std::string note;    ///< one line for standard error (a larger namesake elsewhere), or empty
};

/// The place named by the options: "--place NAME" looked up in the built-in table, else the
/// world gazetteer (see resolvePlaceName), with "--at" or "--lat" and "--lon", "--zone" and a
/// non-empty "--name", where given, in place of its items. Without --place, --at or --lat and
/// --lon are needed; --zone unless the command gives a defaultZone or --at finds a gazetteer
/// place within 200 km (whose zone it takes); the name is then --name or empty. A command whose
/// table lacks one of these options simply never has it given.
PlaceInput commandPlace(const OptionValues& values, std::optional<int> defaultZone = {});

/// The date of a command line, or one line saying why there is none.
struct DateInput {
  std::optional<MonthDay> date;
  std::string error;
};

/// "--date" (which the command's table marks mandatory) as a day of the year.
DateInput commandDate(const OptionValues& values, int year);

/// The year, the date and the place of a command that works on one day, or the first of
/// their errors (the year's, then the date's, then the place's).
struct DayInput {
  int year = 0;
  MonthDay date;
  std::optional<places::Place> place;  ///< empty when there is an error
  std::string error;
  PlaceOrigin origin;  ///< as PlaceInput's
};

/// commandYear, commandDate and commandPlace in that order; the place's note, if any, goes to
/// standard error (see writePlaceNote).
DayInput commandDay(const OptionValues& values, std::optional<int> defaultZone = {});

/// Writes the place's note, when it has one, as one line to standard error when that is a
/// terminal.
void writePlaceNote(const PlaceInput& place);

/// Makes the place and the date (of the year) the program-wide selection, as the menu's dialogs
/// would, for the commands that draw the chart.
void selectPlaceAndDate(const places::Place& place, int year, MonthDay date);

}  // namespace app
