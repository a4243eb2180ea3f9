#include "app/command_inputs.h"

#include "places/place_lookup.h"
#include "state/app_state.h"
#include "state/calendar.h"
#include "state/forecast_year.h"

#include <cstdlib>

namespace app {

namespace {

// Every value below was range-checked by the parser against a row that fits 16 bits.
int16_t narrow(int value) {
  return static_cast<int16_t>(value);
}

}  // namespace

std::vector<OptionSpec> placeOptions(int maxLatitude, std::string_view zoneHelp) {
  return {
      textOption("--place", "NAME", "a place of the built-in table: NAME or \"NAME, AREA\"", 1, 80),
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
  places::Place place;
  bool fromTable = false;
  if (values.has("--place")) {
    const places::PlaceLookup found = places::findPlaceByName(values.at("--place").text);
    if (!found.match) return {std::nullopt, "--place: " + found.error};
    place = found.match->place;
    fromTable = true;
  }
  if (values.has("--lat")) {
    place.latitude = narrow(values.at("--lat").number);
  } else if (!fromTable) {
    return {std::nullopt, "--lat: missing (or --place NAME)"};
  }
  if (values.has("--lon")) {
    place.longitude = narrow(values.at("--lon").number);
  } else if (!fromTable) {
    return {std::nullopt, "--lon: missing (or --place NAME)"};
  }
  if (values.has("--zone")) {
    place.timeZone = narrow(values.at("--zone").number);
  } else if (!fromTable) {
    if (!defaultZone) return {std::nullopt, "--zone: missing (or --place NAME)"};
    place.timeZone = narrow(*defaultZone);
  }
  if (values.has("--name") && !values.at("--name").text.empty()) {
    place.name = values.at("--name").text;
  }
  return {std::move(place), {}};
}

DateInput commandDate(const OptionValues& values, int year) {
  if (!values.has("--date")) return {std::nullopt, "--date: missing (MM-DD)"};
  const OptionValue& value = values.at("--date");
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
  in.place = std::move(place.place);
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
