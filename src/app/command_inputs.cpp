#include "app/command_inputs.h"

#include "app/command_error.h"
#include "state/app_state.h"
#include "state/calendar.h"
#include "state/forecast_year.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace app {

namespace {

// Every value below was range-checked by the parser against a row that fits 16 bits.
int16_t narrow(int value) {
  return static_cast<int16_t>(value);
}

}  // namespace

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
      numberOption("--zone", "HOURS", zoneHelp, -14, 12),
      textOption("--name", "TEXT", "the place's name in the title and the reports", 0, 20),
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
  if (values.has("--year")) return {values.at("--year").number, {}};
  return environmentYear();
}

YearInput environmentYear() {
  if (const char* text = std::getenv("FINNOWCAST_YEAR")) {
    const std::optional<int> year = state::parseForecastYear(text);
    if (!year) {
      return {std::nullopt, "FINNOWCAST_YEAR: " + std::string(state::forecastYearExpectation()) +
                                " (got \"" + text + "\")"};
    }
    return {year, {}};
  }
  return {state::appState().year, {}};
}

PlaceInput commandPlace(const OptionValues& values, std::optional<int> defaultZone) {
  PlaceInput in;
  places::Place place;
  bool named = false;
  const int year = commandYear(values).year.value_or(state::appState().year);
  if (values.has("--place")) {
    PlaceNameLookup found = resolvePlaceName(values.at("--place").text, year);
    if (!found.found) return {std::nullopt, "--place: " + found.error, {}, {}};
    place = std::move(found.found->place);
    in.origin = std::move(found.found->origin);
    in.note = std::move(found.found->note);
    named = true;
  }
  bool zoneKnown = named;
  if (values.has("--at")) {
    const std::string& text = values.at("--at").text;
    if (values.has("--lat") || values.has("--lon"))
      return {std::nullopt, "--at: give either --at or --lat and --lon", {}, {}};
    const std::optional<Coordinates> at = parseCoordinates(text);
    if (!at) {
      return {std::nullopt,
              "--at: expected LAT,LON in decimal degrees, north and east positive, or with N, S, "
              "E or W (got \"" +
                  text + "\")",
              {},
              {}};
    }
    place.latitude = narrow(packedAngle(at->latitude));
    place.longitude = narrow(packedAngle(-at->longitude));
    if (!named && !values.has("--zone")) {
      const std::optional<world::NearPlace> near =
          world::nearestPlace(at->latitude, at->longitude, kZoneSearchKilometres);
      if (!near) {
        return {std::nullopt,
                "--at: no place of the gazetteer lies within 200 km to take the time zone of; "
                "give --zone",
                {},
                {}};
      }
      in.origin.timeZone = std::string(near->place.timeZone);
      place.timeZone = narrow(standardZoneHours(near->place.timeZone, year).value_or(0));
      zoneKnown = true;
    }
  } else {
    if (values.has("--lat")) {
      place.latitude = narrow(values.at("--lat").number);
    } else if (!named) {
      return {std::nullopt, "--lat: missing (or --place NAME, or --at LAT,LON)", {}, {}};
    }
    if (values.has("--lon")) {
      place.longitude = narrow(values.at("--lon").number);
    } else if (!named) {
      return {std::nullopt, "--lon: missing (or --place NAME, or --at LAT,LON)", {}, {}};
    }
  }
  if (values.has("--zone")) {
    place.timeZone = narrow(values.at("--zone").number);
  } else if (!zoneKnown) {
    if (!defaultZone) return {std::nullopt, "--zone: missing (or --place NAME)", {}, {}};
    place.timeZone = narrow(*defaultZone);
  }
  if (values.has("--name") && !values.at("--name").text.empty()) {
    place.name = values.at("--name").text;
  }
  in.place = std::move(place);
  return in;
}

void writePlaceNote(const PlaceInput& place) {
  // For the person at the terminal: a script that reads standard error sees only errors.
  if (!place.note.empty() && isatty(STDERR_FILENO) == 1)
    std::fputs(errorLine({}, "note: " + place.note).c_str(), stderr);
}

DateInput commandDate(const OptionValues& values, int year) {
  if (!values.has("--date")) return {std::nullopt, "--date: missing (MM-DD)"};
  const OptionValue& value = values.at("--date");
  if (value.date.day > state::monthLength(year, value.date.month0)) {
    return {std::nullopt,
            "--date: expected a day of " + std::to_string(year) + " (got \"" + value.text + "\")"};
  }
  return {value.date, {}};
}

DayInput commandDay(const OptionValues& values, std::optional<int> defaultZone) {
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
  PlaceInput place = commandPlace(values, defaultZone);
  if (!place.place) {
    in.error = place.error;
    return in;
  }
  writePlaceNote(place);
  in.place = std::move(place.place);
  in.origin = std::move(place.origin);
  return in;
}

void selectPlaceAndDate(const places::Place& place, int year, MonthDay date) {
  state::AppState& selection = state::appState();
  selection.latitude = place.latitude;
  selection.longitude = place.longitude;
  selection.timeZone = place.timeZone;
  selection.placeName = place.name;
  selection.month = narrow(date.month0);
  selection.day = narrow(date.day);
  selection.year = year;
}

}  // namespace app
