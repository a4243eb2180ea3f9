/*
 * Turns parsed options and the environment into the year, date, clock, place and observer's zone
 * of a command, and those into a chart request. commandDay runs the steps in a fixed order,
 * because the date needs the year, the clock needs the place's zone name, and the place needs the
 * clock's offset at the date. A failing step returns an empty optional beside an error text, and
 * the first failure ends the run. Angles are packed as degrees*100+minutes, north and west
 * positive; zones count west positive too, in minutes except for the whole hours kept in
 * places::Place.
 */
#include "app/command_inputs.h"

#include "app/command_error.h"
#include "export/forecast_text.h"
#include "names/name_fold.h"
#include "places/place_lookup.h"
#include "state/app_state.h"
#include "state/calendar.h"
#include "state/forecast_year.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace app {

namespace {

// Every value below was range-checked by the parser against a row that fits 16 bits.
int16_t narrow(int value) {
  // The largest packed angle, 18000 for 180 degrees, stays under the 32767 an int16_t holds.
  return static_cast<int16_t>(value);
}

}  // namespace

// Zones count west positive, so -14..12 spans UTC+14 to UTC-12. --at takes east as positive while
// --lon takes west, and commandPlace turns the sign. An empty --name is let through here and then
// ignored there.
std::vector<OptionSpec> placeOptions(int maxLatitude, std::string_view zoneHelp) {
  return {
      textOption("--place", "NAME",
                 "a place of the Illinois table or the world: NAME, \"NAME, AREA\", \"NAME, "
                 "COUNTY\", \"NAME, REGION\", \"NAME, COUNTRY\", \"NAME, REGION, COUNTRY\"",
                 1, 80),
      textOption("--at", "LAT,LON",
                 "a point in decimal degrees, north and east positive (52.52,13.405 or "
                 "52.52N,13.405E)",
                 3, 40),
      angleOption("--lat", "DDMM", "latitude, degrees*100+minutes, north positive (3952)",
                  maxLatitude),
      angleOption("--lon", "DDDMM", "longitude, degrees*100+minutes, west positive (9112)", 180),
      zoneOffsetOption("--zone", "H[:MM]", zoneHelp, -14, 12),
      textOption("--name", "TEXT", "the place's name in the title and the reports", 0, 20),
      tzOption(),
  };
}

OptionSpec yearOption() {
  return numberOption("--year", "YYYY", "the year of the forecast, 1901..2099",
                      state::kFirstForecastYear, state::kLastForecastYear);
}

std::vector<OptionSpec> joined(std::vector<OptionSpec> first, const std::vector<OptionSpec>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

YearInput commandYear(const OptionValues& values) {
  // With --year given, FINNOWCAST_YEAR is not looked at here.
  if (values.has("--year")) return {values.at("--year").number, {}};
  return environmentYear();
}

YearInput environmentYear() {
  // Only an unset variable gives null. One set to empty text still goes to parseForecastYear
  // instead of falling through to the build's year.
  if (const char* text = std::getenv("FINNOWCAST_YEAR")) {
    const std::optional<int> year = state::parseForecastYear(text);
    if (!year) {
      return {std::nullopt, "FINNOWCAST_YEAR: " + std::string(state::forecastYearExpectation()) +
                                " (got \"" + text + "\")"};
    }
    return {year, {}};
  }
  return {state::FORECAST_YEAR, {}};
}

// Starts from the --place entry, if any, and overwrites single items with the other options:
// coordinates first, then the zone, then the name. defaultZone is in hours, clockZone in minutes.
PlaceInput commandPlace(const OptionValues& values, std::optional<int> defaultZone,
                        std::optional<int> clockZone, int maxLatitude) {
  PlaceInput in;
  places::Place place;
  int zoneMinutes = 0;
  bool named = false;
  // A bad year is not reported here; the program's current year stands in for the lookups.
  // commandDay has already refused such a year before it calls this.
  const int year = commandYear(values).year.value_or(state::appState().year);
  if (values.has("--place")) {
    PlaceNameLookup found = resolvePlaceName(values.at("--place").text, year);
    if (!found.found) return {std::nullopt, "--place: " + found.error, {}, {}, 0, {}};
    place = std::move(found.found->place);
    in.origin = std::move(found.found->origin);
    in.note = std::move(found.found->note);
    named = true;
  }
  bool zoneKnown = named;  // place.timeZone holds the place's own zone (hours)
  if (values.has("--at")) {
    const std::string& text = values.at("--at").text;
    if (values.has("--lat") || values.has("--lon"))
      return {std::nullopt, "--at: give either --at or --lat and --lon", {}, {}, 0, {}};
    const std::optional<Coordinates> at = parseCoordinates(text);
    if (!at) {
      return {std::nullopt,
              "--at: expected LAT,LON in decimal degrees, north and east positive, or with N, S, "
              "E or W (got \"" +
                  text + "\")",
              {},
              {},
              0,
              {}};
    }
    // 52.52,13.405 is stored as 5231 and -1324: the fraction becomes minutes, and the longitude
    // changes sign because places count west as positive.
    place.latitude = narrow(packedAngle(at->latitude));
    place.longitude = narrow(packedAngle(-at->longitude));
    // The nearest place is needed only for its zone, so the search, and its error when nothing is
    // near, are skipped when --place, --zone or --tz supplies one.
    if (!named && !values.has("--zone") && !values.has("--tz")) {
      const std::optional<world::NearPlace> near =
          world::nearestPlace(at->latitude, at->longitude, kZoneSearchKilometres);
      if (!near) {
        return {std::nullopt,
                "--at: no place of the gazetteer lies within 200 km to take the time zone of; "
                "give --tz ZONE",
                {},
                {},
                0,
                {}};
      }
      in.origin.timeZone = std::string(near->place.timeZone);
      // These whole hours matter only when the caller passes no clockZone; otherwise the clock's
      // minutes take precedence below.
      place.timeZone = narrow(standardZoneHours(near->place.timeZone, year).value_or(0));
      zoneKnown = true;
    }
  } else {
    // Beside --place either coordinate may be given alone, and the other keeps the place's value.
    // Without it both are required.
    if (values.has("--lat")) {
      place.latitude = narrow(values.at("--lat").number);
    } else if (!named) {
      return {std::nullopt, "--lat: missing (or --place NAME, or --at LAT,LON)", {}, {}, 0, {}};
    }
    if (values.has("--lon")) {
      place.longitude = narrow(values.at("--lon").number);
    } else if (!named) {
      return {std::nullopt, "--lon: missing (or --place NAME, or --at LAT,LON)", {}, {}, 0, {}};
    }
  }
  // The zone comes from the first of --zone, the chosen clock, the place's own hours and
  // defaultZone. A disagreement only warns: --zone 5 with a Chicago clock compares 300 with 360,
  // and 300 is used.
  if (values.has("--zone")) {
    zoneMinutes = values.at("--zone").number;
    if (clockZone && *clockZone != zoneMinutes) {
      in.warning = "warning: --zone " + values.at("--zone").text +
                   " disagrees with the clock's zone (" + exporter::zoneText(*clockZone) +
                   " at the date)";
    }
  } else if (clockZone) {
    zoneMinutes = *clockZone;
  } else if (zoneKnown) {
    zoneMinutes = place.timeZone * 60;
  } else {
    if (!defaultZone)
      return {std::nullopt, "--zone: missing (or --place NAME, or --tz ZONE)", {}, {}, 0, {}};
    zoneMinutes = *defaultZone * 60;
  }
  // Whole hours for what counts in hours (the interactive program's place, its reports).
  place.timeZone = narrow(zoneMinutes / 60);
  // The option table limits --lat alone, so a latitude from --place or --at is checked here. With
  // a limit of 65 degrees, 6500 passes and 6501 (65 deg 1 min) is refused, north or south.
  if (std::abs(place.latitude) > maxLatitude * 100) {
    const char* option = values.has("--at") ? "--at" : "--place";
    return {std::nullopt,
            std::string(option) + ": " + (place.name.empty() ? "the point" : place.name) +
                " lies at " + std::to_string(std::abs(place.latitude) / 100) + " deg " +
                std::to_string(std::abs(place.latitude) % 100) + " min " +
                (place.latitude < 0 ? "S" : "N") + ", beyond the " + std::to_string(maxLatitude) +
                " degrees either side of the equator this command takes",
            {},
            {},
            0,
            {}};
  }
  // Applied after the latitude check, so that its error names the place that was looked up and not
  // the user's title for it.
  if (values.has("--name") && !values.at("--name").text.empty()) {
    place.name = values.at("--name").text;
  }
  in.place = std::move(place);
  in.zoneMinutes = zoneMinutes;
  return in;
}

// Finds the zone name commandClock needs before commandPlace can run. A failed lookup or
// unreadable point just gives nothing here; commandPlace reads the same options again and does the
// reporting.
std::optional<std::string> placeZoneName(const OptionValues& values) {
  const int year = commandYear(values).year.value_or(state::appState().year);
  if (values.has("--place")) {
    const PlaceNameLookup found = resolvePlaceName(values.at("--place").text, year);
    if (found.found && !found.found->origin.timeZone.empty()) return found.found->origin.timeZone;
    return std::nullopt;
  }
  // With --zone the user has set the point's zone, so no gazetteer zone is offered and the clock
  // comes from --tz or TZ.
  if (values.has("--at") && !values.has("--zone")) {
    if (const std::optional<Coordinates> at = parseCoordinates(values.at("--at").text)) {
      if (const auto near = world::nearestPlace(at->latitude, at->longitude, kZoneSearchKilometres))
        return std::string(near->place.timeZone);
    }
  }
  return std::nullopt;
}

void writePlaceNote(const PlaceInput& place) {
  // For the person at the terminal: a script that reads standard error sees only errors.
  if (!place.note.empty() && isatty(STDERR_FILENO) == 1)
    std::fputs(errorLine({}, "note: " + place.note).c_str(), stderr);
}

// Nothing is returned for a clock inherited from TZ, which leaves commandPlace to use the place's
// zone or defaultZone.
std::optional<int> clockZoneMinutes(const ClockInput& clock, int year, int month0, int day) {
  if (!clock.chosen || !clock.clock) return std::nullopt;
  return standardZoneMinutes(*clock.clock, year, month0, day);
}

DateInput commandDate(const OptionValues& values, int year) {
  if (!values.has("--date")) return {std::nullopt, "--date: missing (MM-DD)"};
  const OptionValue& value = values.at("--date");
  // A day can be judged only against its year: 02-29 is accepted for 2024, but for 2023 the error
  // reads "February 2023 has 28 days".
  const int length = state::monthLength(year, value.date.month0);
  if (value.date.day > length) {
    // February's length depends on the year, so its message names the year.
    static constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
    std::string month = kMonths[value.date.month0 % 12];
    if (value.date.month0 == 1) month += " " + std::to_string(year);
    return {std::nullopt, "--date: " + month + " has " + std::to_string(length) + " days (got \"" +
                              value.text + "\")"};
  }
  return {value.date, {}};
}

// place is filled only once every step has succeeded, so callers can test it; year and date may
// already be set beside an error.
DayInput commandDay(const OptionValues& values, std::optional<int> defaultZone, int maxLatitude) {
  DayInput in;
  const YearInput year = commandYear(values);
  if (!year.year) {
    in.error = year.error;
    return in;
  }
  in.year = *year.year;
  const DateInput date = commandDate(values, in.year);
  if (!date.date) {
    in.error = date.error;
    return in;
  }
  in.date = *date.date;
  // A world place brings its own zone, which --tz overrides and TZ never does.
  const std::optional<std::string> placeZone = placeZoneName(values);
  // The view points into placeZone, which therefore has to outlive this call.
  ClockInput clock =
      commandClock(values, placeZone ? std::optional<std::string_view>(*placeZone) : std::nullopt);
  if (!clock.clock) {
    in.error = clock.error;
    return in;
  }
  PlaceInput place =
      commandPlace(values, defaultZone,
                   clockZoneMinutes(clock, in.year, in.date.month0, in.date.day), maxLatitude);
  if (!place.place) {
    in.error = place.error;
    return in;
  }
  writePlaceNote(place);
  in.place = std::move(place.place);
  in.origin = std::move(place.origin);
  // The place's zone is the clock's: --tz, where given, names it.
  if (values.has("--tz")) in.origin.timeZone = clock.clock->name();
  in.clock = *clock.clock;
  in.clockChosen = clock.chosen;
  in.zoneMinutes = place.zoneMinutes;
  in.warning = std::move(place.warning);
  return in;
}

chart::ChartRequest chartRequestFor(const places::Place& place, int year, MonthDay date) {
  chart::ChartRequest request;
  // The chart's fonts draw ASCII: a world place's accents (or a --name's) are left off. A
  // point without a name is named by its coordinates, as the reports' headings name it.
  request.placeName = names::plainLetters(place.name);
  // Reached for a place without a name and also when plainLetters leaves nothing of one.
  if (request.placeName.empty()) {
    exporter::ReportPlace point;
    point.latitude = place.latitude;
    point.longitude = place.longitude;
    const std::string described = exporter::describePlace(point);
    // The point's zone was not filled in, so the text is cut before it. If the marker is absent,
    // find gives npos and the whole text is kept.
    request.placeName = described.substr(0, described.find(", zone"));
  }
  request.observer = {place.latitude, place.longitude, place.timeZone * 60};
  request.year = year;
  request.month = date.month0;
  request.day = date.day;
  // Has to come last: the almanac is worked out from the request, so the observer and date must
  // already be in it.
  request.almanac = chart::realAlmanac(request);
  return request;
}

}  // namespace app
